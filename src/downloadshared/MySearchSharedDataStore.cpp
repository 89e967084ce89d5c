#include "downloadshared/MySearchSharedDataStore.h"

namespace {

const char *const names[MySearchSharedDataStore::columnCount] = {
    "PROGRAM_TYPE", "REG_EMAIL_ID", "TABLE_UNIQUE_CODE", "MODULE_CODE", "CATEGORY_CODE", "LANG1",
    "LANG2",        "IS_QUIZ",      "QUIZ_HEADER_XML",   "DIFFICULTY",  "PRIMARY_TAG",   "TAGS",
    "NAME",         "DESCRIPTION",  "FOLDER_NAME",       "IMAGE_URL",   "IMAGE_AUTHOR",  "WORD_COUNT",
};

} // namespace

MySearchSharedDataStore::MySearchSharedDataStore()
{
    for (int64_t column = 0; column < columnCount; ++column)
        addColumn(columnName(column), isIntegerColumn(column) ? Kind::Integer : Kind::Text);
}

QString MySearchSharedDataStore::columnName(int64_t column) { return QString::fromLatin1(names[column]); }

void MySearchSharedDataStore::append(const MySearchSharedDataStore &page)
{
    for (const RowPtr &row : page.rows())
        addRow(row);
}
