#pragma once

#include <QHash>
#include <QString>

#include <initializer_list>
#include <utility>

// The UI dictionaries: per language a map from a text's key to the text to show, built from the
// program's own table at its first read. Keys are the English texts folded by the translation
// lookup (MyUtil::fordit2); a missing key gives nothing.
class TranslateHelper {
public:
    using Dictionary = QHash<QString, QString>;

    static const Dictionary &dictionary_hu();
    static const Dictionary &dictionary_de();
    static const Dictionary &dictionary_sk();
    static const Dictionary &dictionary_ru();
    static const Dictionary &dictionary_en();

    // "hu", "de", "sk" and "ru" choose their own dictionary, any other code the English one.
    static const Dictionary &dictionaryFor(const QString &languageCode);

    // Adds (or replaces) rows of the dictionary that the language code chooses (tests use it).
    static void installEntries(const QString &languageCode,
                               std::initializer_list<std::pair<QString, QString>> entries);
    // Takes back every row installEntries added or replaced, so the dictionaries read as built.
    static void removeInstalledEntries();

private:
    static Dictionary &writable(const QString &languageCode);
};
