#include "downloadimage/MyImageSearchDataStore.h"

MyImageSearchDataStore::MyImageSearchDataStore()
{
    for (const char *name : {"ID", "PREVIEW_URL", "IMAGE_URL", "IMAGE_AUTHOR"})
        addColumn(QString::fromLatin1(name), Kind::Text);
}

void MyImageSearchDataStore::append(const MyImageSearchDataStore &page)
{
    for (const RowPtr &row : page.rows())
        addRow(row);
}
