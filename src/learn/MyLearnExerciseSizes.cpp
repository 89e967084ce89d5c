#include "learn/MyLearnExerciseSizes.h"

#include "db/MySysDataDbSQL.h"
#include "db/MyWordData.h"
#include "downloadimage/MyImageDownload.h"
#include "learn/MyLearnProperties.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/AppUtil.h"
#include "prgutil/SpecUtil.h"
#include "uiutilandroid/ImageView.h"
#include "uiutilandroid/LinearLayout.h"
#include "uiutilandroid/ProgressBar.h"
#include "uiutilandroid/TextView.h"
#include "util/MyColor.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

template <size_t N>
std::optional<double> lookUp(const std::array<std::pair<const char16_t *, double>, N> &table, const QString &key)
{
    for (const auto &[name, factor] : table)
        if (key == QStringView(name))
            return factor;
    return std::nullopt;
}

} // namespace

double MyLearnExerciseSizes::textFactor(const QString &textSize)
{
    static constexpr std::array<std::pair<const char16_t *, double>, 5> factors{
        {{u"XS", 0.7}, {u"S", 1.0}, {u"M", 1.3}, {u"L", 1.6}, {u"XL", 1.9}}};
    return lookUp(factors, textSize).value_or(1.0);
}

std::optional<double> MyLearnExerciseSizes::pictureFactor(const QString &imageSize)
{
    static constexpr std::array<std::pair<const char16_t *, double>, 6> factors{
        {{u"XXS", 0.3}, {u"XS", 0.4}, {u"S", 0.5}, {u"M", 0.6}, {u"L", 0.7}, {u"XL", 0.8}}};
    return lookUp(factors, imageSize);
}

std::pair<int64_t, int64_t> MyLearnExerciseSizes::pictureSize(const QString &imageSize, int64_t shortSide,
                                                              bool portrait, bool landscapeRule)
{
    const std::optional<double> factor = pictureFactor(imageSize);
    int64_t width = factor ? int64_t(double(shortSide) * *factor) : shortSide;
    if (landscapeRule && !portrait)
        width = int64_t(double(width) / 1.5);
    return {width, int64_t(double(width) / 1.5)};
}

void MyLearnExerciseSizes::setImageAndTextSize(const MyLearnProperties &session, const QWidget *context,
                                               const std::optional<QString> &imageSize)
{
    if (m_baseTextSize == 0) {
        const double own = m_views.texts.empty() ? 0 : m_views.texts.front().view->textSize;
        m_baseTextSize = m_views.fixedBase ? *m_views.fixedBase : own > 0 ? int64_t(own) : 16;
    }
    const double size = double(m_baseTextSize) * textFactor(session.textSize);
    for (const SizedText &text : m_views.texts)
        text.view->setTextSize(size * text.factor());

    if (!m_views.picture)
        return;
    m_views.picture->setVisibility(View::VISIBLE);
    const QString setting = imageSize.value_or(session.imageSize);
    if (setting == u"0"_s) {
        m_views.picture->setVisibility(View::GONE);
        return;
    }
    const auto [width, height] = pictureSize(setting, SpecUtil::getScreenWidthInPxMin(context),
                                             SpecUtil::isPortraitScreenOrientation(context), m_views.landscapeRule);
    SpecUtil::setLayoutWidthHeight(*m_views.picture, width, height);
    if (m_views.sizesHolder && m_views.pictureHolder)
        SpecUtil::setLayoutWidthHeight(*m_views.pictureHolder, width, height);
}

void MyLearnExerciseSizes::fillImage(const MyLearnProperties &session, const MyWordData *word, int64_t position,
                                     WidgetState *state)
{
    if (!m_views.pictureHolder)
        return;
    if (session.imageSize != u"0"_s && position >= 0 && word && word->hasImage(position)) {
        m_views.pictureHolder->setVisibility(View::VISIBLE);
        MyImageDownload::displayImageFromWorddata(*word, position, m_views.picture, state);
    } else {
        m_views.pictureHolder->setVisibility(View::GONE);
    }
}

void MyLearnExerciseSizes::updateWordKnownImageView(const std::optional<QString> &wordCode)
{
    updateKnownIcons(m_views.knownIcons, wordCode);
}

void MyLearnExerciseSizes::updateKnownIcons(const std::vector<ImageView *> &icons,
                                            const std::optional<QString> &wordCode)
{
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    const bool known = db.isLearnWordKnown(wordCode);
    const int64_t checked = known ? db.getLearnWordCheckedCount(wordCode) : 0;
    for (ImageView *icon : icons) {
        if (known)
            icon->image = AppUIUtil::getKnownCheckedImageId(checked);
        icon->setVisibility(known ? View::VISIBLE : View::GONE);
    }
}

void MyLearnExerciseSizes::fillCurProgressBar(int64_t total, int64_t count, bool embedded)
{
    if (m_views.progressBar)
        SpecUtil::updateProgressBar(*m_views.progressBar, total, count,
                                    (embedded ? MyColor::MyBrown6 : MyColor::MyGreen4).rgba(),
                                    MyColor::MyWhite1.rgba());
}
