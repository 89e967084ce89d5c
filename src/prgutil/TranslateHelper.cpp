#include "prgutil/TranslateHelper.h"

// Each dictionary holds the rows given to installEntries.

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
    for (const auto &[key, text] : entries)
        dictionary.insert(key, text);
}

TranslateHelper::Dictionary &TranslateHelper::writable(const QString &languageCode)
{
    static Dictionary hu, de, sk, ru, en;
    if (languageCode == u"hu")
        return hu;
    if (languageCode == u"de")
        return de;
    if (languageCode == u"sk")
        return sk;
    if (languageCode == u"ru")
        return ru;
    return en;
}
