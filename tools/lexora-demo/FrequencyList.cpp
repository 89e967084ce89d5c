#include "FrequencyList.h"

#include "util/MyException.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

QStringList FrequencyList::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw MyFileSystemError(u"Cannot read "_s + path + u": "_s + file.errorString());
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError)
        throw MyFormatError(u"The word-frequency list "_s + path + u" is not JSON: "_s + parseError.errorString());
    if (!document.isArray())
        throw MyFormatError(u"The word-frequency list "_s + path + u" is not a JSON array"_s);
    QStringList words;
    const QJsonArray items = document.array();
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QJsonValue word = items[i].toObject().value(u"word"_s);
        if (!word.isString())
            throw MyFormatError(u"The word-frequency list "_s + path + u" has no word at position "_s +
                                QString::number(i + 1));
        words << word.toString();
    }
    return words;
}
