#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

// The constants of the table-file format, shared by the reader (MyDataStoreFile) and the writer
// (TableFileWriter). A file holds tables back to back; each table is the signature "SU\x01",
// header records, a data area of row records and a pointer area of one entry per row. Numbers are
// big-endian; record bodies are scrambled with the row key, pointer entries with the pointer key.
struct MyDataStoreFileFormat {
    static constexpr uint8_t SIGNATURE_0 = 0x53;
    static constexpr uint8_t SIGNATURE_1 = 0x55;
    static constexpr uint8_t SIGNATURE_2 = 0x01;
    static constexpr int SIGNATURE_SIZE = 3;

    // Records 1 to 12 are the column attribute lists, 13 the settings, 14 the property count.
    static constexpr int ATTRIBUTE_RECORDS = 12;
    static constexpr int SETTINGS_RECORD = 13;
    static constexpr int PROPERTY_COUNT_RECORD = 14;
    static constexpr int SETTINGS_FIELDS = 10;
    // An entry holds the row's 64-bit offset and a flag byte; larger entries carry unused bytes.
    static constexpr int MIN_POINTER_ENTRY_SIZE = 9;
    static constexpr int RECORD_LENGTH_SIZE = 4;

    static constexpr uint8_t TC_NULL = 0x4E;          // N
    static constexpr uint8_t TC_INMEMORY = 0x4D;      // M
    static constexpr uint8_t TC_BOOLEAN = 0x42;       // B
    static constexpr uint8_t TC_BYTE = 0x59;          // Y
    static constexpr uint8_t TC_SHORT = 0x52;         // R
    static constexpr uint8_t TC_INTEGER = 0x49;       // I
    static constexpr uint8_t TC_LONG = 0x4C;          // L
    static constexpr uint8_t TC_FLOAT = 0x46;         // F
    static constexpr uint8_t TC_DOUBLE = 0x44;        // D
    static constexpr uint8_t TC_UTILDATE = 0x45;      // E
    static constexpr uint8_t TC_SQLDATE = 0x51;       // Q
    static constexpr uint8_t TC_TIME = 0x3A;          // :
    static constexpr uint8_t TC_TIMESTAMP = 0x54;     // T
    static constexpr uint8_t TC_BIGINTEGER = 0x69;    // i
    static constexpr uint8_t TC_BIGDECIMAL = 0x64;    // d
    static constexpr uint8_t TC_SERIALIZABLE = 0x73;  // s
    static constexpr uint8_t TC_STRING = 0x53;        // S
    static constexpr uint8_t TC_STRINGLONG = 0x3E;    // >
    static constexpr uint8_t TC_USTRING = 0x55;       // U
    static constexpr uint8_t TC_USTRINGLONG = 0x29;   // )
    static constexpr uint8_t TC_BYTEARRAY = 0x79;     // y
    static constexpr uint8_t TC_SHORTARRAY = 0x72;    // r
    static constexpr uint8_t TC_INTARRAY = 0x6A;      // j
    static constexpr uint8_t TC_STRINGARRAY = 0x67;   // g

    // A text list's payload starts with 4 bytes that carry nothing, then its nested body.
    static constexpr int STRINGARRAY_SKIP = 4;

    static constexpr std::array<uint8_t, 15> ROW_KEY = {0x5A, 0xC3, 0x17, 0x8E, 0x61, 0xF0, 0x2B, 0x94,
                                                        0x3D, 0xA7, 0x08, 0xEC, 0x75, 0xB6, 0x4F};
    static constexpr std::array<uint8_t, 8> POINTER_KEY = {0xA1, 0x3C, 0xE5, 0x72, 0x19, 0xD8, 0x46, 0xBF};

    // A key laid out for scrambling by words: the key rotated to start at position 1, followed by
    // its first word again, so any eight key bytes in a row lie in one piece.
    template <size_t N> struct KeyTurn {
        static_assert(N >= 8, "a word of the body must not span more than one turn of the key");
        explicit constexpr KeyTurn(const std::array<uint8_t, N> &key)
        {
            std::copy(key.begin() + 1, key.end(), bytes.begin());
            bytes[N - 1] = key[0];
            std::copy_n(bytes.begin(), 8, bytes.begin() + N);
        }
        std::array<uint8_t, N + 8> bytes{};
    };

    // XOR with the key, byte k with key position (k + 1) mod key length. Its own inverse.
    template <size_t N> static void scramble(uint8_t *bytes, size_t size, const std::array<uint8_t, N> &key)
    {
        scrambleInto(bytes, bytes, size, KeyTurn<N>(key));
    }
    // Scrambles size bytes of from into to, which are the same bytes or apart: a record copied
    // out of a read-only map is unscrambled on the way, in one pass.
    template <size_t N>
    static void scrambleInto(uint8_t *to, const uint8_t *from, size_t size, const KeyTurn<N> &turn)
    {
        size_t i = 0;
        size_t at = 0;
        for (; i + 8 <= size; i += 8) {
            uint64_t word = 0;
            uint64_t mask = 0;
            std::memcpy(&word, from + i, 8);
            std::memcpy(&mask, turn.bytes.data() + at, 8);
            word ^= mask;
            std::memcpy(to + i, &word, 8);
            at = at + 8 >= N ? at + 8 - N : at + 8;
        }
        // Apart, the bytes after the last whole word come as one word that ends at the end: the
        // bytes it repeats get the same result again. Not for a piece of under two words (a
        // pointer entry), which is read back at once as a word that such a store would hold up.
        if (to != from && size >= 16 && i < size) {
            const size_t last = size - 8;
            uint64_t word = 0;
            uint64_t mask = 0;
            std::memcpy(&word, from + last, 8);
            std::memcpy(&mask, turn.bytes.data() + last % N, 8);
            word ^= mask;
            std::memcpy(to + last, &word, 8);
            return;
        }
        // Fewer than eight bytes are left, and at is below N, so they stay inside the turn.
        for (; i < size; ++i, ++at)
            to[i] = from[i] ^ turn.bytes[at];
    }
};
