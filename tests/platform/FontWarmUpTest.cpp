#include "platform/FontWarmUp.h"

#include <QApplication>
#include <QFont>
#include <QScopeGuard>

#include <fontconfig/fontconfig.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Config = std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)>;

// The file and face fontconfig chooses for a pattern under a configuration.
std::string chosenFace(FcConfig *config, const char *request)
{
    const auto pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>(
        FcNameParse(reinterpret_cast<const FcChar8 *>(request)), &FcPatternDestroy);
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const auto match = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>(
        FcFontMatch(config, pattern.get(), &result), &FcPatternDestroy);
    if (!match)
        return "no match";
    FcChar8 *file = nullptr;
    int index = 0;
    FcPatternGetString(match.get(), FC_FILE, 0, &file);
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    FcBool hinting = FcFalse;
    FcPatternGetBool(match.get(), FC_HINTING, 0, &hinting);
    return std::string(file ? reinterpret_cast<const char *>(file) : "") + '#' + std::to_string(index) + '#'
           + std::to_string(hinting);
}

int systemFontCount(FcConfig *config)
{
    const FcFontSet *fonts = FcConfigGetFonts(config, FcSetSystem);
    return fonts ? fonts->nfont : -1;
}

} // namespace

// The warm-up reads the system's configuration its own way; the toolkit must find the same fonts
// and make the same choices as under the configuration the library's own start reads.
TEST(FontWarmUpTest, TheConfigurationItReadsChoosesAsTheLibrarysOwn)
{
    const QFont before = QApplication::font();
    const auto restore = qScopeGuard([&] { QApplication::setFont(before); });
    FontWarmUp::start();
    FontWarmUp::wait();
    const Config own(FcInitLoadConfigAndFonts(), &FcConfigDestroy);
    ASSERT_TRUE(own);
    FcConfig *current = FcConfigGetCurrent();
    ASSERT_NE(current, own.get());
    EXPECT_EQ(systemFontCount(current), systemFontCount(own.get()));
    for (const char *request : {"Sans Serif:pixelsize=12", "sans-serif:pixelsize=26:weight=200", "serif:bold",
                                "monospace:italic", "Arial", "DejaVu Sans:pixelsize=13:antialias=false"})
        EXPECT_EQ(chosenFace(current, request), chosenFace(own.get(), request)) << request;
}
