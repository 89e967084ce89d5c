#pragma once

#include <span>

// The literal table behind the UI dictionaries: one row per key with its text in each language.
struct TranslateHelperDictionary {
    struct Row {
        const char16_t *key;
        const char16_t *en; // nullptr: the key is the English text
        const char16_t *hu;
        const char16_t *de; // nullptr in these three: the English text
        const char16_t *sk;
        const char16_t *ru;
    };

    static std::span<const Row> rows();
};
