#pragma once

#include <QString>

#include <map>
#include <memory>

class MyWordLearningDbFile;

// The picture packs one load of many words has opened, by path: the load opens each pack once
// instead of once per word. A pack that is not there is remembered as missing.
class MyPicturePacks {
public:
    MyPicturePacks();
    ~MyPicturePacks();
    MyPicturePacks(const MyPicturePacks &) = delete;
    MyPicturePacks &operator=(const MyPicturePacks &) = delete;

    // The open pack of that path, opened on first use; null when no such file exists.
    MyWordLearningDbFile *pack(const QString &path);

private:
    std::map<QString, std::unique_ptr<MyWordLearningDbFile>> m_packs;
};
