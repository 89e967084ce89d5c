// Every drawing the word-list, learning, study, quiz and search pages name is a real picture: it
// resolves, and as the page shows it (tinted in one colour where the page tints it) it shows a
// sign, not a plain disc or box.

#include "prgutil/AppUIUtil.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyLanguageUtil.h"
#include "prgutil/SpecUtil.h"
#include "uiutilandroid/ImageSource.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRect>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString sourceDir = QStringLiteral(LEXORA_ASSETS_DIR) + u"/../src"_s;

struct Named {
    QSet<QString> all;
    QSet<QString> tinted;  // handed straight on to a tint
};

// The drawings named in the pages' sources: those given to the asset reader and those named with
// their picture extension.
Named namedDrawings()
{
    const QRegularExpression named(uR"re(getAssetImage\(u"([^"]+)"|u"([a-z][a-z0-9_]*\.(?:png|jpg))")re"_s);
    // The own-lists page's comment boxes tint the icon they are given.
    const QRegularExpression tinted(
        uR"re(getAssetImage\(u"([^"]+)"_s\)\)\s*\.tint\(|commentBox\(s,\s*\w+,\s*u"([^"]+)")re"_s);
    Named names;
    for (const QString &folder : {u"learn"_s, u"edit"_s, u"mp3"_s, u"search"_s, u"downloadimage"_s}) {
        QDirIterator files(sourceDir + u'/' + folder, {u"*.cpp"_s, u"*.h"_s}, QDir::Files);
        while (files.hasNext()) {
            QFile file(files.next());
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            const QString text = QString::fromUtf8(file.readAll());
            for (const auto &match : named.globalMatch(text))
                names.all << (match.captured(1).isEmpty() ? match.captured(2) : match.captured(1));
            for (const auto &match : tinted.globalMatch(text))
                names.tinted << (match.captured(1).isEmpty() ? match.captured(2) : match.captured(1));
        }
    }
    return names;
}

// The pictures the pages make from codes: the flag of every language and each known level.
QList<std::pair<QString, ImageSource>> composedDrawings()
{
    QList<std::pair<QString, ImageSource>> pictures;
    // Held: a temporary in the range of a for loop is gone before the loop runs.
    const auto languages = MyLanguageUtil::getLanguages();
    for (const auto &[code, name] : *languages)
        pictures.append({u"flag of "_s + code, AppUtil::getFlagImageResource(code)});
    for (int level = 0; level <= 5; ++level)
        pictures.append({u"known level "_s + QString::number(level), AppUIUtil::getKnownCheckedImageId(level)});
    return pictures;
}

// Plain on purpose: backgrounds, dividers, the disc under Play's controls, the empty picture.
const QSet<QString> plainByDesign{u"circle"_s, u"circle_blue"_s, u"icon_empty"_s, u"imagesearch_divider"_s,
                                  u"search_field_divider"_s, u"search_background"_s, u"module_background"_s,
                                  u"category_background"_s, u"category_edit_background"_s,
                                  u"learnstart_background_dark"_s, u"learnstart_background_choose"_s,
                                  u"learnstart_background_game"_s};

QString baseName(const QString &key)
{
    const QString file = key.section(u'/', -1);
    const qsizetype dot = file.lastIndexOf(u'.');
    return dot > 0 ? file.left(dot) : file;
}

// Every row and every column of the covered pixels is one run: no hole, no second part.
bool isPlainOutline(const QImage &image)
{
    const auto runs = [](int count, const auto &covered) {
        int found = 0;
        bool inside = false;
        for (int i = 0; i < count; ++i) {
            const bool now = covered(i);
            found += now && !inside;
            inside = now;
        }
        return found;
    };
    for (int y = 0; y < image.height(); ++y)
        if (runs(image.width(), [&](int x) { return qAlpha(image.pixel(x, y)) >= 128; }) > 1)
            return false;
    for (int x = 0; x < image.width(); ++x)
        if (runs(image.height(), [&](int y) { return qAlpha(image.pixel(x, y)) >= 128; }) > 1)
            return false;
    return true;
}

// A disc or a box without any sign inside it: one plain outline that fills most of its bounds,
// nearly all of it in one colour. A plus or an arrow made of one colour is a sign.
bool isPlainShape(const QImage &image)
{
    QHash<QRgb, int> colours;
    int covered = 0;
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QRgb p = image.pixel(x, y); qAlpha(p) >= 128) {
                ++covered;
                ++colours[qRgb(qRed(p) & 0xe0, qGreen(p) & 0xe0, qBlue(p) & 0xe0)];
                bounds |= QRect(x, y, 1, 1);
            }
    int most = 0;
    for (const int count : colours)
        most = std::max(most, count);
    const bool fillsItsBounds = covered * 10 >= bounds.width() * bounds.height() * 7;
    return most * 100 >= covered * 97 && fillsItsBounds && isPlainOutline(image);
}

TEST(PageDrawings, EveryNamedDrawingResolvesAndShowsASignAsThePageShowsIt)
{
    ImageSource::registerAssets();
    const Named names = namedDrawings();
    ASSERT_GT(names.all.size(), 30) << "the pages' sources were found";
    ASSERT_FALSE(names.tinted.isEmpty());
    QList<std::pair<QString, ImageSource>> pictures = composedDrawings();
    for (const QString &name : names.all)
        pictures.append({name, SpecUtil::getAssetImage(name)});

    QStringList missing;
    QStringList plain;
    for (const auto &[name, source] : pictures) {
        if (source.image().isNull()) {
            missing << name;
            continue;
        }
        if (plainByDesign.contains(baseName(source.assetKey().value_or(QString()))))
            continue;
        const std::optional<QColor> tint =
            names.tinted.contains(name) ? std::optional<QColor>(QColor(Qt::black)) : std::nullopt;
        if (isPlainShape(source.render(QSize(64, 64), false, tint)))
            plain << name;
    }
    missing.sort();
    plain.sort();
    EXPECT_EQ(missing, QStringList()) << "drawings that do not resolve";
    EXPECT_EQ(plain, QStringList()) << "drawings shown as a plain shape";
}

} // namespace
