#pragma once

#include "db/LearnerDbFixture.h"
#include "prgutil/MyDbUtil.h"
#include "support/TableFileFixture.h"
#include "support/VirtualScheduler.h"

#include <QDir>
#include <QString>
#include <QStringList>

#include <tuple>

// A word-list module made by the table-file writer and installed in the module folder: its
// words, its lists (code and name) and their entries (list, word, order), all in code order.
struct LearnModule {
    QString code;
    QString version = QStringLiteral("1.0");
    QStringList words;
    QList<std::pair<QString, QString>> lists;
    QList<std::tuple<QString, QString, int>> entries;
    bool withOrderColumn = true;

    QString description() const
    {
        QString d = QStringLiteral("table\nproperty DATASTORE_TYPE \"ITEM\"\nproperty DICT_TYPE \"%1\"\n"
                                   "property VERSION \"%2\"\nproperty MODULE_NAME \"Module %1\"\ncolumns KEY\n")
                        .arg(code, version);
        d += QStringLiteral("table\nproperty DATASTORE_TYPE \"ENGLISHWORD\"\ncolumns WORD_CODE US_WORD BR_WORD HU_WORD\n");
        for (const QString &word : words)
            d += QStringLiteral("row \"%1\" \"en%1\" \"\" \"hu%1\"\n").arg(word);
        d += QStringLiteral("table\nproperty DATASTORE_TYPE \"ENGLISHCATEGORY\"\ncolumns CATEGORY_CODE NAME\n");
        for (const auto &[list, name] : lists)
            d += QStringLiteral("row \"%1\" \"%2\"\n").arg(list, name);
        d += QStringLiteral("table\nproperty DATASTORE_TYPE \"ENGLISHCATEGORYDETAIL\"\ncolumns CATEGORY_CODE WORD_CODE%1\n")
                 .arg(withOrderColumn ? QStringLiteral(" ORDER_NUM") : QString());
        for (const auto &[list, word, order] : entries)
            d += withOrderColumn ? QStringLiteral("row \"%1\" \"%2\" %3\n").arg(list, word).arg(order)
                                 : QStringLiteral("row \"%1\" \"%2\"\n").arg(list, word);
        return d;
    }
};

class LearnModuleFixture : public LearnerDbFixture {
protected:
    void SetUp() override
    {
        LearnerDbFixture::SetUp();
        scheduler = &installVirtualScheduler();
        ASSERT_TRUE(QDir().mkpath(MyDbUtil::getDatabasePath()));
    }
    // Installs (or replaces) the module file; the registry opens it on next use.
    void install(const LearnModule &module)
    {
        MyDbUtil::resetRegistry();
        writeTableFile(MyDbUtil::getDatabasePath() + u'/' + module.code + QStringLiteral(".wl"), module.description());
    }
    VirtualScheduler *scheduler = nullptr;
};
