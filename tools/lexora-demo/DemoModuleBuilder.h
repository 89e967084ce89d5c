#pragma once

#include "DictdReader.h"

#include "util/TableFileWriter.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <span>

// The module files of the demo content, as tables for the table-file writer: the external
// dictionary holding every entry of a dictd dictionary, and the starter module holding its most
// frequent single-word headwords in word lists. Both carry the word index the search reads. A
// dictionary entry and the starter word made from it share their word code.
class DemoModuleBuilder {
public:
    static inline const QString dictionaryCode = QStringLiteral("FreeDictEngHun");
    static inline const QString starterCode = QStringLiteral("A1");

    struct Starter {
        QList<TableFileWriter::Table> tables;
        // The English words in frequency order, as the lists hold them.
        QStringList words;
    };

    explicit DemoModuleBuilder(const DictdDictionary &dictionary);

    QList<TableFileWriter::Table> dictionary() const;
    // The first `words` of the frequency list (compared ignoring case, each once) that the
    // dictionary has as a single-word headword, with the meanings of all its entries, in lists of
    // `listSize`.
    Starter starter(const QStringList &frequentWords, qsizetype words = 1'000, qsizetype listSize = 20) const;

    // The entry's word code: fixed-width numbers, so that their text order is the entry order.
    QString wordCode(qsizetype entry) const;
    // Appends the meanings in the numbered form the word record cuts ("1. a 2. b"); the record
    // knows nine numbers, so a tenth meaning and those after it join the ninth.
    static void appendNumbered(QString &text, std::span<const QStringView> meanings);

private:
    const DictdDictionary &m_dictionary;
};
