#include "sync/SyncRecordText.h"

#include "db/MyDbSQL.h"
#include "sync/MySyncTable.h"
#include "util/MyUtil.h"
#include "util/MyUtilBase64.h"

using namespace Qt::StringLiterals;

const QString &SyncRecordText::markupCharacters()
{
    static const QString characters = u"=<>&\n\r\"'"_s;
    return characters;
}

QString SyncRecordText::sqlLiteral(const Value &value)
{
    if (value.isNull())
        return u"null"_s;
    if (value.isInt())
        return QString::number(value.toInt());
    if (value.isReal())
        return Value::realToString(value.toReal());
    if (value.kind() == Value::Kind::Bytes)
        return u"x'"_s + MyUtil::toHexFromBytes(value.toBytes()).toUpper() + u'\'';
    // A text stays a text whatever the column declares, so no value changes on its way.
    return MyDbSQL::quote2(value.isText() ? value.toText() : value.toString());
}

QString SyncRecordText::cdataWhenNeeded(const QString &text)
{
    return MyUtil::isContains(text, markupCharacters()) ? cdata(text) : text;
}

QString SyncRecordText::cdata(const QString &text)
{
    QString inner = text;
    inner.replace(u"]]>"_s, u"]]]]><![CDATA[>"_s);
    return u"<![CDATA["_s + inner + u"]]>"_s;
}

QString SyncRecordText::rowRecord(const MySyncTable &table, const QList<Value> &row)
{
    QString record;
    record.reserve(64 * row.size());
    for (qsizetype i = 0; i < table.columnV.size(); ++i) {
        record += u"<c n=\""_s;
        record += table.columnV[i];
        record += u"\">"_s;
        const QString literal = sqlLiteral(row[i]);
        record += row[i].isText() && MyUtil::isContains(row[i].toText(), markupCharacters()) ? cdata(literal)
                                                                                               : literal;
        record += u"</c>\n"_s;
    }
    record += u"<short_table>"_s + table.shortTableName + u"</short_table>\n<unique>"_s
              + cdataWhenNeeded(keyText(table, row)) + u"</unique>"_s;
    return record;
}

QString SyncRecordText::keyText(const MySyncTable &table, const QList<Value> &row)
{
    QString key;
    bool first = true;
    for (qsizetype i = 0; i < table.columnV.size(); ++i) {
        if (!table.isKeyColumn(table.columnV[i]))
            continue;
        if (!first)
            key += u'|';
        first = false;
        key += row[i].toString();
    }
    return key;
}

QString SyncRecordText::deletionRecord(const QString &shortTableName, const QString &tableUniqueCode)
{
    return u"<short_table>"_s + shortTableName + u"</short_table><unique>"_s + cdataWhenNeeded(tableUniqueCode)
           + u"</unique>"_s;
}

void SyncRecordText::appendToBatch(QString &batch, const QString &record)
{
    if (!batch.isEmpty())
        batch += u'|';
    batch += MyUtilBase64::officialStringToBase64(record);
}

QString SyncRecordText::encodeBatch(const QString &batch)
{
    QString encoded = MyUtilBase64::officialStringToBase64(batch);
    encoded.replace(u'+', u'.');
    return encoded;
}
