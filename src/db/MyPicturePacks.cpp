#include "db/MyPicturePacks.h"

#include "db/MyWordLearningDbFile.h"
#include "util/File_.h"

MyPicturePacks::MyPicturePacks() = default;

MyPicturePacks::~MyPicturePacks()
{
    for (auto &[path, pack] : m_packs)
        if (pack)
            pack->close();
}

MyWordLearningDbFile *MyPicturePacks::pack(const QString &path)
{
    auto found = m_packs.find(path);
    if (found == m_packs.end()) {
        auto opened = File_::existsCompat(path) ? std::make_unique<MyWordLearningDbFile>(path) : nullptr;
        found = m_packs.emplace(path, std::move(opened)).first;
    }
    return found->second.get();
}
