// What a hit row shows for each kind of hit, and a row that cannot be built.

#include "SearchPageFixture.h"

#include "learn/MyLearnUtil.h"
#include "prgutil/SpecUtil.h"
#include "search/MySearchItemLayout.h"
#include "support/AlertDriver.h"
#include "support/TestName.h"
#include "util/MyUtil.h"

#include <QDialog>

#include <functional>

#include <gtest/gtest.h>

namespace {

QString pictureName(const std::optional<ImageSource> &image)
{
    if (!image || !image->assetKey())
        return u"?"_s;
    return image->assetKey()->section(u'/', -1).section(u'.', 0, 0);
}

QString textOf(const TextView &view)
{
    return view.textSpanned ? view.textSpanned->toPlainText() : view.text.value_or(QString());
}

// badge | known icon | add button | English / Hungarian | dictionary line; "-" where gone.
QString describe(const MySearchItemLayout &row)
{
    const auto shown = [](const View &view, const QString &what) { return view.visibility == View::GONE ? u"-"_s : what; };
    return shown(row.searchModuleImageView, pictureName(row.searchModuleImageView.image)) + u" | "_s
           + shown(row.searchKnownImageView, pictureName(row.searchKnownImageView.image)) + u" | "_s
           + pictureName(row.searchAddImageButton.image) + u" | "_s + textOf(row.enSearchWordTextView) + u" / "_s
           + textOf(row.huSearchWordTextView) + u" | "_s + shown(row.dictionaryTextView, textOf(row.dictionaryTextView));
}

struct HitRowCase {
    const char *name;
    // The hit: module, row in the module's word table (or -2), own-word code, example flag.
    QString module;
    int64_t index;
    QString wordCode;
    bool example;
    std::function<void()> arrange;
    QString expected;
    int64_t rowIndex = 0;
};

const QString generatedMango() { return *MyLearnUtil::generateWordCode(u"mango"_s, u"mang\u00f3"_s); }

class HitRows : public SearchFixture, public ::testing::WithParamInterface<HitRowCase> {
protected:
    void SetUp() override
    {
        SearchFixture::SetUp();
        put(u"A1.wl"_s, SEARCH_A1);
        put(u"ECON.wl"_s, searchModule(u"ECON"_s, u"Business"_s, {u"40001|market|piac"_s}));
        put(u"TOPIC.wl"_s, searchModule(u"TOPIC"_s, u"Post office"_s, {u"50001|mail|posta"_s}));
        put(u"D1.wdic"_s, searchModule(u"D1"_s, u"Big dictionary"_s, {u"D1-0001|mango|mang\u00f3"_s}));
        addOwnWord(u"W==mast==arboc"_s, u"mast"_s, u"\u00e1rboc"_s);
        // Without the column that names the sound and picture packs.
        put(u"D3.wdic"_s, uR"(
table
property DATASTORE_TYPE "ITEM"
property DICT_TYPE "D3"
property MODULE_NAME "Plain"
columns KEY
table
property DATASTORE_TYPE "ENGLISHWORD"
columns WORD_CODE US_WORD BR_WORD HU_WORD US_EXAMPLE BR_EXAMPLE HU_EXAMPLE
row "D3-1" "river" "" "foly\u00f3" null null null
)"_s);
    }
};

TEST_P(HitRows, ShowWhatTheHitIs)
{
    const HitRowCase &c = GetParam();
    if (c.arrange)
        c.arrange();
    auto table = std::make_shared<MySearchDataStore>();
    for (int64_t i = 0; i <= c.rowIndex; ++i)
        table->addRow(MySearchDataStore::makeRow(c.module, c.index, c.wordCode.isEmpty() ? std::nullopt
                                                                                         : std::optional(c.wordCode),
                                                 c.example));
    MySearchItemLayout row(nullptr);
    row.myValueInit(table, c.rowIndex, std::nullopt, std::nullopt);
    EXPECT_EQ(describe(row), c.expected);
    EXPECT_EQ(row.colorImageView.backgroundColor.value_or(0), SpecUtil::getColorForIndex(c.rowIndex).rgba())
        << "the marker's colour follows the row of the table";
}

void target(const QString &code) { MySearchSubPanel::searchCategoryToAdd = code; }

INSTANTIATE_TEST_SUITE_P(
    Kinds, HitRows,
    ::testing::Values(
        HitRowCase{"a module word", u"A1"_s, 1, {}, false, nullptr,
                   u"image_a1 | - | icon_search_add_small | map / t\u00e9rk\u00e9p | -"_s},
        HitRowCase{"an example row shows the sentences", u"A1"_s, 0, {}, true, nullptr,
                   u"image_a1 | - | icon_search_add_small | I make tea. / Te\u00e1t f\u0151z\u00f6k. | -"_s},
        HitRowCase{"ECON has its badge and no dictionary line", u"ECON"_s, 0, {}, false, nullptr,
                   u"image_econ | - | icon_search_add_small | market / piac | -"_s},
        HitRowCase{"an own word-list module", u"TOPIC"_s, 0, {}, false, nullptr,
                   u"image_custom | - | icon_search_add_small | mail / posta | Post office"_s},
        HitRowCase{"an external dictionary has no badge", u"D1"_s, 0, {}, false, nullptr,
                   u"- | - | icon_search_add_small | mango / mang\u00f3 | External_dictionary: Big dictionary"_s},
        HitRowCase{"a dictionary without pack names", u"D3"_s, 0, {}, false, nullptr,
                   u"- | - | icon_search_add_small | river / foly\u00f3 | External_dictionary: Plain"_s},
        HitRowCase{"a dictionary word whose own-word code is in the target", u"D1"_s, 0, {}, false,
                   [] { ownList(u"T"_s, u"Fruit"_s, {generatedMango()}); target(u"T"_s); },
                   u"- | - | icon_search_remove_small | mango / mang\u00f3 | External_dictionary: Big dictionary"_s},
        HitRowCase{"a module word in another list than the target", u"A1"_s, 1, {}, false,
                   [] { ownList(u"T"_s, u"Fruit"_s, {}); ownList(u"O"_s, u"Other"_s, {u"10002"_s}); target(u"T"_s); },
                   u"image_a1 | - | icon_search_add_small | map / t\u00e9rk\u00e9p | -"_s},
        HitRowCase{"without a target any own list counts", u"A1"_s, 1, {}, false,
                   [] { ownList(u"O"_s, u"Other"_s, {u"10002"_s}); },
                   u"image_a1 | - | icon_search_remove_small | map / t\u00e9rk\u00e9p | -"_s},
        HitRowCase{"an own word in three lists", u"CUSTOM"_s, -2, u"W==mast==arboc"_s, false,
                   [] {
                       for (const char16_t *list : {u"L2", u"L1", u"L3"})
                           ownList(QString::fromUtf16(list), u"Ships "_s + QString::fromUtf16(list),
                                   {u"W==mast==arboc"_s});
                   },
                   u"- | - | icon_search_remove_small | mast / \u00e1rboc | Ships L1+2"_s},
        HitRowCase{"an own word in no list", u"CUSTOM"_s, -2, u"W==mast==arboc"_s, false, nullptr,
                   u"- | - | icon_search_add_small | mast / \u00e1rboc | "_s},
        HitRowCase{"the colour marker cycles by the table row", u"ECON"_s, 0, {}, false, nullptr,
                   u"image_econ | - | icon_search_add_small | market / piac | -"_s, 8}),
    [](const auto &info) { return testName(info.param.name); });

TEST_F(HitRows, ARowPastTheTableKeepsItsPlaceholders)
{
    auto table = std::make_shared<MySearchDataStore>();
    table->addRow(MySearchDataStore::makeRow(u"A1"_s, 0, std::nullopt, false));
    MySearchItemLayout row(nullptr);
    row.myValueInit(table, 1, std::nullopt, std::nullopt);
    EXPECT_EQ(describe(row), u"image_a1 | icon_learn_known | icon_search_add_small | (English word) / (non-English word) | "
                             u"Dictionary"_s);
    EXPECT_EQ(row.rowIndex, 1);
}

TEST_F(HitRows, ARowThatCannotBeBuiltIsReportedOncePerResultTable)
{
    // A hit of a row the module's word table does not have (the file was replaced by a shorter one).
    MySearchResultExpandableAdapter adapter;
    const auto showTable = [&adapter] {
        adapter.myInit();
        adapter.sourceDS->addRow(MySearchDataStore::makeRow(u"ECON"_s, 5, std::nullopt, false));
        adapter.removeAll();
        adapter.addGroup(u"Settings"_s);
        adapter.addGroup(u"Business (1)"_s);
        adapter.addChild(1, std::nullopt, Value(0), Value());
    };
    // The error box shows 500 ms after the report, later reports wait for it.
    const auto redraws = [&](int times) {
        for (int i = 0; i < times; ++i)
            EXPECT_TRUE(adapter.getChildView(1, 0, nullptr));
        scheduler->advance(1000);
    };
    showTable();
    redraws(3);
    ASSERT_EQ(AlertDriver::openAlerts().size(), 1);
    AlertDriver::press(AlertDriver::top(), MyUtil::fordit2(u"Ok"_s));
    redraws(3);
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty()) << "the player's redraws show no further box";
    showTable();
    redraws(2);
    EXPECT_EQ(AlertDriver::openAlerts().size(), 1) << "a new result table reports again";
}

} // namespace
