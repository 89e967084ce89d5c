#include "learn/MyLearnQuizWordList.h"

#include "db/MyPicturePacks.h"
#include "db/MyWordData.h"
#include "learn/MyLearnPanelInputs.h"
#include "learn/MyLearnProperties.h"
#include "util/MyDataStore.h"

#include <algorithm>

namespace {

// Keeps the last rows in one pass: removing thousands of rows one by one from the front would
// shift the rest each time.
void cutFromFront(MyDataStore &rows, int64_t limit)
{
    const int64_t extra = rows.getRowCount() - limit;
    if (extra <= 0)
        return;
    MyVector<MyDataStore::RowPtr> kept;
    for (int64_t i = extra; i < rows.getRowCount(); ++i)
        kept.add(rows.rows().get(i));
    rows.rows() = std::move(kept);
}

bool hasCodeOf(const MyVector<Value> &options, const std::optional<QString> &code)
{
    for (qsizetype i = 0; i < options.size(); ++i)
        if (MyLearnPanelInputs::codeOf(options.get(i)) == code)
            return true;
    return false;
}

} // namespace

MyVector<QString> MyLearnQuizWordList::roundWordCodes(const MyLearnProperties &session, MyDataStore &rows,
                                                      const Rules &rules)
{
    if (rules.pictureRule) {
        MyPicturePacks packs;
        applyPictureRule(rows, session.displayUnknownCount,
                         [&packs](const std::optional<QString> &code) { return MyWordData::getImageCount(code, packs); });
    }
    if (rules.cutToCount && session.displayUnknownCount > 0)
        cutFromFront(rows, session.displayUnknownCount);
    return session.makePlayItemWordCodeV(rows);
}

void MyLearnQuizWordList::applyPictureRule(MyDataStore &rows, int64_t displayUnknownCount,
                                           const ImageCounter &imageCount)
{
    const int64_t limit = displayUnknownCount < 1 ? 100 : displayUnknownCount;
    const int64_t kept = std::min<int64_t>(limit, 20);
    // Once limit rows with pictures are found from the end, the front cut decides the rest.
    int64_t withPicture = 0;
    for (int64_t row = rows.getRowCount() - 1; row >= 0 && rows.getRowCount() > kept && withPicture < limit; --row) {
        if (imageCount(rows.getStringValueAt(row, QStringLiteral("word_code"))) == 0)
            rows.removeRow(row);
        else
            ++withPicture;
    }
    cutFromFront(rows, limit);
}

void MyLearnQuizWordList::addWrongAnswers(MyVector<Value> &options, const MyVector<Value> &wrongAnswers,
                                          qsizetype maxCount)
{
    for (qsizetype i = 0; i < wrongAnswers.size() && options.size() < maxCount; ++i) {
        if (wrongAnswers.get(i).isNull())
            continue;
        const auto record = MyWordData::toMyWordData(wrongAnswers.get(i));
        const auto code = record->wordCode;
        if (!code || code->isEmpty() || !hasCodeOf(options, code))
            options.add(Value(record));
    }
}
