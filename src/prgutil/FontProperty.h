#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// The program's foreground and background colours (0xAARRGGBB) and the optional font of each colour
// group, from settings put into the system database from outside; without them the defaults
// apply. The settings are read only once the system database is open; this never opens it.
class FontProperty {
public:
    // Kept from the first call until clearProgramColors.
    static int64_t getProgramBackground();
    static int64_t getProgramForeground();
    // The start-up's settings initialisation empties both when it ends, so a default asked for
    // before the database was open is not kept beyond it.
    static void clearProgramColors();

    static int64_t getBackground();
    static int64_t getForeground();
    // prefix + "_BACKGROUND_RED", "_GREEN", "_BLUE" (the foreground twin "_FOREGROUND_"): without a
    // red setting the default; else the three as bytes without alpha (not numbers count as 0).
    static int64_t getPropertyBackground(const QString &prefix, int64_t defaultColor);
    static int64_t getPropertyForeground(const QString &prefix, int64_t defaultColor);
    static constexpr int64_t getDefaultBackground() { return 0xFFFFFFFF; }
    static constexpr int64_t getDefaultForeground() { return 0xFF000000; }

    // The value of prefix + "_FONT_NAME", or none.
    static std::optional<QString> getPropertyFontName(const QString &prefix);
    static bool isInitializedFont(const QString &prefix);

private:
    static int64_t getPropertyColor(const QString &keyPrefix, int64_t defaultColor);

    inline static std::optional<int64_t> s_programBackground;
    inline static std::optional<int64_t> s_programForeground;
};
