#pragma once

#include <QString>
#include <QStringList>

// A list of English words in order of how often they are spoken: a JSON array of objects whose
// "word" holds the word, most frequent first.
class FrequencyList {
public:
    // The words in list order; a format error when the file is not such a list.
    static QStringList read(const QString &path);
};
