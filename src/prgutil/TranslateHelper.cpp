#include "prgutil/TranslateHelper.h"

#include "prgutil/TranslateHelperDictionary.h"

#include <optional>
#include <vector>

namespace {

enum class Language { hu, de, sk, ru, en };

Language languageOf(const QString &code)
{
    if (code == u"hu")
        return Language::hu;
    if (code == u"de")
        return Language::de;
    if (code == u"sk")
        return Language::sk;
    if (code == u"ru")
        return Language::ru;
    return Language::en;
}

const char16_t *textIn(const TranslateHelperDictionary::Row &row, Language language)
{
    const char16_t *english = row.en ? row.en : row.key;
    switch (language) {
    case Language::hu:
        return row.hu;
    case Language::de:
        return row.de ? row.de : english;
    case Language::sk:
        return row.sk ? row.sk : english;
    case Language::ru:
        return row.ru ? row.ru : english;
    case Language::en:
        break;
    }
    return english;
}

TranslateHelper::Dictionary build(Language language)
{
    const auto rows = TranslateHelperDictionary::rows();
    TranslateHelper::Dictionary dictionary;
    dictionary.reserve(qsizetype(rows.size()));
    for (const auto &row : rows)
        dictionary.insert(QString::fromUtf16(row.key), QString::fromUtf16(textIn(row, language)));
    return dictionary;
}

// What installEntries replaced, oldest first: the language, the key and the row it had, if any.
struct ReplacedRow {
    QString languageCode;
    QString key;
    std::optional<QString> previous;
};

std::vector<ReplacedRow> &replacedRows()
{
    static std::vector<ReplacedRow> rows;
    return rows;
}

} // namespace

const TranslateHelper::Dictionary &TranslateHelper::dictionary_hu() { return writable(QStringLiteral("hu")); }

const TranslateHelper::Dictionary &TranslateHelper::dictionary_de() { return writable(QStringLiteral("de")); }

const TranslateHelper::Dictionary &TranslateHelper::dictionary_sk() { return writable(QStringLiteral("sk")); }

const TranslateHelper::Dictionary &TranslateHelper::dictionary_ru() { return writable(QStringLiteral("ru")); }

const TranslateHelper::Dictionary &TranslateHelper::dictionary_en() { return writable(QStringLiteral("en")); }

const TranslateHelper::Dictionary &TranslateHelper::dictionaryFor(const QString &languageCode)
{
    return writable(languageCode);
}

void TranslateHelper::installEntries(const QString &languageCode,
                                     std::initializer_list<std::pair<QString, QString>> entries)
{
    Dictionary &dictionary = writable(languageCode);
    for (const auto &[key, text] : entries) {
        const auto found = dictionary.constFind(key);
        replacedRows().push_back(
            {languageCode, key, found == dictionary.cend() ? std::nullopt : std::optional<QString>(*found)});
        dictionary.insert(key, text);
    }
}

void TranslateHelper::removeInstalledEntries()
{
    // Newest first, so a key installed twice ends with the row it had before the first time.
    auto &rows = replacedRows();
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        Dictionary &dictionary = writable(row->languageCode);
        if (row->previous)
            dictionary.insert(row->key, *row->previous);
        else
            dictionary.remove(row->key);
    }
    rows.clear();
}

// Each dictionary is built from its column of the table when it is first read; a normal run
// builds one, two after a change of language.
TranslateHelper::Dictionary &TranslateHelper::writable(const QString &languageCode)
{
    switch (languageOf(languageCode)) {
    case Language::hu: {
        static Dictionary hu = build(Language::hu);
        return hu;
    }
    case Language::de: {
        static Dictionary de = build(Language::de);
        return de;
    }
    case Language::sk: {
        static Dictionary sk = build(Language::sk);
        return sk;
    }
    case Language::ru: {
        static Dictionary ru = build(Language::ru);
        return ru;
    }
    case Language::en:
        break;
    }
    static Dictionary en = build(Language::en);
    return en;
}
