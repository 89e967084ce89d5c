#pragma once

// The display family of the exercise pages: text and picture sizes from the session's size
// settings, the word's picture in its holder, the known-level icons and the progress bar. Each
// screen fills one Views table with its own view models (the rows of its table: which texts are
// sized and by what extra factor, the picture and whether its holder is sized too, the landscape
// rule, the known icons, the bar) and calls these operations when it loads a round, shows a word,
// changes a word's known state and steps to the next word.

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class ImageView;
class LinearLayout;
class MyLearnProperties;
class MyWordData;
class ProgressBar;
class QWidget;
class TextView;
class WidgetState;

class MyLearnExerciseSizes {
public:
    struct SizedText {
        TextView *view = nullptr;
        // base x text factor x this (Write's typed word 1.6; Choose's prompt by its word).
        std::function<double()> factor = [] { return 1.0; };
    };
    struct Views {
        std::vector<SizedText> texts;
        ImageView *picture = nullptr;
        LinearLayout *pictureHolder = nullptr;
        // The Recognizer sizes only the picture, not its holder.
        bool sizesHolder = true;
        // Play, Choose and Write narrow the picture in landscape.
        bool landscapeRule = false;
        // The base text size when it is first taken; none: the first text's own size, else 16.
        std::optional<int64_t> fixedBase = 20;
        std::vector<ImageView *> knownIcons;
        ProgressBar *progressBar = nullptr;
    };

    explicit MyLearnExerciseSizes(Views views) : m_views(std::move(views)) {}

    // The text factor of a TEXTSIZE value: "XS" 0.7 to "XL" 1.9, any other 1.0.
    static double textFactor(const QString &textSize);
    // The share of the shorter screen side of an IMAGESIZE value: "XXS" 0.3, "XS" 0.4 to "XL"
    // 0.8; none for any other value (the whole side).
    static std::optional<double> pictureFactor(const QString &imageSize);
    // Width and height of the picture: the shorter side times the factor (truncated), in
    // landscape divided by 1.5 when the rule applies, and the height the width / 1.5.
    static std::pair<int64_t, int64_t> pictureSize(const QString &imageSize, int64_t shortSide, bool portrait,
                                                   bool landscapeRule);

    // Sizes the texts and the picture; imageSize overrides the session's setting (Choose's
    // pictures of one outside site).
    void setImageAndTextSize(const MyLearnProperties &session, const QWidget *context,
                             const std::optional<QString> &imageSize = std::nullopt);
    // The word's picture at position in its holder, or the holder gone.
    void fillImage(const MyLearnProperties &session, const MyWordData *word, int64_t position, WidgetState *state);
    // The known icons by the word's known state and checked count.
    void updateWordKnownImageView(const std::optional<QString> &wordCode);
    static void updateKnownIcons(const std::vector<ImageView *> &icons, const std::optional<QString> &wordCode);
    // count / total, brown while embedded, else green, on the light track.
    void fillCurProgressBar(int64_t total, int64_t count, bool embedded);

    int64_t baseTextSize() const { return m_baseTextSize; }

private:
    Views m_views;
    int64_t m_baseTextSize = 0;
};
