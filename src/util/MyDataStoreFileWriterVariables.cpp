#include "util/MyDataStoreFileWriterVariables.h"

#include "util/MyDataStoreFile.h"

#include <algorithm>

MyDataStoreFileWriterVariables::MyDataStoreFileWriterVariables(MyDataStoreFile &reader,
                                                               const MyDataStoreFileWriterVariables *first)
    : state(*reader.state())
{
    if (first) {
        rWriterDataFile = first->rWriterDataFile;
        rWriterDataPointerFile = first->rWriterDataPointerFile;
    } else {
        rWriterDataFile = std::make_shared<MyDataStoreFileHandle>(state.dataFileName);
    }
    state.handleSets.push_back(this);
}

MyDataStoreFileWriterVariables::~MyDataStoreFileWriterVariables()
{
    std::erase(state.handleSets, this);
}

void MyDataStoreFileWriterVariables::close()
{
    std::erase(state.handleSets, this);
    // Closing a closed handle does nothing, so the other tables of the file may close it again.
    if (rWriterDataFile)
        rWriterDataFile->close();
    if (rWriterDataPointerFile)
        rWriterDataPointerFile->close();
    rWriterDataFile.reset();
    rWriterDataPointerFile.reset();
}

QString MyDataStoreFileWriterVariables::toString() const
{
    const auto text = [](const std::shared_ptr<MyDataStoreFileHandle> &f) { return f ? f->fileName() : QStringLiteral("null"); };
    return QStringLiteral("rWriterDataFile:") + text(rWriterDataFile) + QStringLiteral("-rWriterDataPointerFile:") +
           text(rWriterDataPointerFile) + QStringLiteral("-rWriterFilteredDataRowPointerFile:null");
}
