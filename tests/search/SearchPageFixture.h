#pragma once

#include "SearchFixture.h"

#include "MyAppMainPanel.h"
#include "download/MyDownloadSite.h"
#include "support/StoredCatalogue.h"
#include "prgutil/AppUIUtil.h"
#include "search/MySearchItemStartLayout.h"
#include "search/MySearchResultExpandableAdapter.h"
#include "search/MySearchSubPanel.h"
#include "support/FakeAudioPlayer.h"
#include "support/FakeSpeechEngine.h"
#include "support/UserInput.h"
#include "uiutilandroid/MyExpandableListView.h"
#include "uiutilandroid/TwinFrame.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QStringList>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// Own words "mast" and "mask", the module A1 ("make" with three meanings, recordings of the first
// two and an example; "map"), ECON ("market"), the own word-list module TOPIC ("mail") and the
// dictionary D1 ("mango", "marble").
inline const QString SEARCH_A1 = uR"(
table
property DATASTORE_TYPE "ITEM"
property DICT_TYPE "A1"
property MODULE_NAME "Starter words"
columns KEY
table
property DATASTORE_TYPE "ENGLISHWORD"
columns WORD_CODE AUDIO_FILENAME US_WORD BR_WORD HU_WORD US_EXAMPLE BR_EXAMPLE HU_EXAMPLE
row "10001" "A1" "make" "" "1. csin\u00e1l 2. k\u00e9sz\u00edt 3. gy\u00e1rt" null "I make tea." "Te\u00e1t f\u0151z\u00f6k."
row "10002" "A1" "map" "" "t\u00e9rk\u00e9p" null null null
table
property DATASTORE_TYPE "ENGLISHWORDINDEX"
columns WORD WORD_ORIG TYPE WORDIDS
row "csinal" "csin\u00e1l" 3 ints:0
row "make" "make" 1 ints:0
row "map" "map" 1 ints:1
row "tea" "tea" 4 ints:0
row "terkep" "t\u00e9rk\u00e9p" 3 ints:1
)"_s;

inline const QString SEARCH_A1_AUDIO = uR"(
table
property DATASTORE_TYPE "ENGLISHAUDIO"
columns WORD_CODE WORD_TYPE
row "10001" "HU_WORD"
row "10001" "HU_WORD2"
table
property DATASTORE_TYPE "ENGLISHAUDIOMP3"
columns MP3
row bytes:01
row bytes:02
)"_s;

inline QString searchModule(const QString &code, const QString &name, const QStringList &rows)
{
    QString words, index;
    for (const QString &row : rows) {
        const QStringList parts = row.split(u'|');
        words += u"row \"%1\" null \"%2\" \"\" \"%3\" null null null\n"_s.arg(parts[0], parts[1], parts[2]);
    }
    QStringList indexRows;
    for (qsizetype i = 0; i < rows.size(); ++i)
        indexRows << u"row \"%1\" \"%1\" 1 ints:%2\n"_s.arg(rows[i].split(u'|')[1]).arg(i);
    indexRows.sort();
    return u"table\nproperty DATASTORE_TYPE \"ITEM\"\nproperty DICT_TYPE \"%1\"\nproperty MODULE_NAME \"%2\"\n"
           u"columns KEY\ntable\nproperty DATASTORE_TYPE \"ENGLISHWORD\"\ncolumns WORD_CODE AUDIO_FILENAME US_WORD BR_WORD HU_WORD US_EXAMPLE BR_EXAMPLE HU_EXAMPLE\n"_s
               .arg(code, name)
           + words + u"table\nproperty DATASTORE_TYPE \"ENGLISHWORDINDEX\"\ncolumns WORD WORD_ORIG TYPE WORDIDS\n"_s
           + indexRows.join(QString());
}

// An own list holding the words in this order.
inline void ownList(const QString &code, const QString &name, const QStringList &words)
{
    auto &db = AppUtil::getSysDataDb();
    db.setLearnCategory(u"CUSTOM"_s, code, nullptr);
    db.updateLearnCategoryName(u"CUSTOM"_s, code, name, QString());
    int64_t order = 0;
    for (const QString &word : words)
        db.setLearnCategoryDetail(u"CUSTOM"_s, code, word, ++order, QString(), 0, 0);
}

// The main window at 800 x 600 on virtual time with the search page opened by its opener.
class SearchPageFixture : public SearchFixture {
protected:
    void SetUp() override
    {
        SearchFixture::SetUp();
        audio = &installFakeAudio(*scheduler);
        speech = &installFakeSpeech(*scheduler);
        putModules();
        storeCatalogueOfTheInstalledFiles();
        main = std::make_unique<MyAppMainPanel>();
        main->start();
        settle();
    }
    void TearDown() override
    {
        MySearchSubPanel::forgetKept();
        main.reset();
        MyDownloadSite::forgetSites();
        SearchFixture::TearDown();
    }
    virtual void putModules()
    {
        put(u"A1.wl"_s, SEARCH_A1);
        put(u"A1.audx"_s, SEARCH_A1_AUDIO);
        put(u"ECON.wl"_s, searchModule(u"ECON"_s, u"Business"_s, {u"40001|market|piac"_s}));
        put(u"TOPIC.wl"_s, searchModule(u"TOPIC"_s, u"Post office"_s, {u"50001|mail|posta"_s}));
        put(u"D1.wdic"_s, searchModule(u"D1"_s, u"Big dictionary"_s,
                                       {u"D1-0001|mango|mang\u00f3"_s, u"D1-0002|marble|m\u00e1rv\u00e1ny"_s}));
        addOwnWord(u"W==mast==arboc"_s, u"mast"_s, u"\u00e1rboc"_s);
        addOwnWord(u"W==mask==maszk"_s, u"mask"_s, u"maszk"_s);
    }

    void open(QSize size = QSize(800, 600))
    {
        ASSERT_TRUE(UserInput::showActive(main->window(), size));
        AppUIUtil::openAndLoadSearchSubPanel();
        scheduler->advance(200);
        settle();
        ASSERT_TRUE(page());
    }
    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            scheduler->runDue();
            UserInput::settle();
        }
    }
    MySearchSubPanel *page() const { return MySearchSubPanel::mySearchSubPanel; }
    MySearchResultExpandableAdapter &adapter() const { return *page()->mySearchResultExpandableAdapter; }
    QLineEdit *queryField() const
    {
        for (QLineEdit *line : main->window().findChildren<QLineEdit *>())
            if (line->isVisible())
                return line;
        return nullptr;
    }
    void type(const QString &text)
    {
        UserInput::type(queryField(), text);
        settle();
    }
    void key(Qt::Key k)
    {
        UserInput::key(queryField(), k);
        settle();
    }
    // The group titles, then "count: " and the hit-count text when it shows.
    QStringList groups() const
    {
        QStringList out;
        for (int64_t g = 0; g < adapter().getGroupCount(); ++g)
            out << adapter().getGroupTitle(g).value_or(u"?"_s);
        if (MySearchItemStartLayout::searchCountTextView_visibility == View::VISIBLE)
            out << u"count: "_s + MySearchSubPanel::searchCountText.value_or(QString());
        return out;
    }
    // The shown widget of a model, or null.
    TwinFrame *frameOf(const View &model) const
    {
        for (TwinFrame *frame : main->window().findChildren<TwinFrame *>())
            if (frame->model() == &model && frame->isVisible())
                return frame;
        return nullptr;
    }
    // A real press on the model's widget and what it leads to.
    void tap(const View &model)
    {
        TwinFrame *frame = frameOf(model);
        ASSERT_TRUE(frame) << model.id.toStdString();
        UserInput::tap(frame);
        settle();
    }

    FakeAudio *audio = nullptr;
    FakeSpeech *speech = nullptr;
    std::unique_ptr<MyAppMainPanel> main;
};
