#pragma once

#include "blog/MyRecomm.h"
#include "download/KeptStartList.h"
#include "util/MyVector.h"

#include <QCoro/QCoroTask>
#include <QString>

// One refresh of the recommended shared lists: the start list "recomms.xml" of the web site names
// the parts; the entries meant for this installation are stored in "recomm".
class MyDownloadRecomm : public KeptStartList {
public:
    MyDownloadRecomm();
    static MyDownloadRecomm getDefSite();

    // At most once a day per program version; the flag is not used.
    QCoro::Task<> downloadXML(bool flag = false);
    // The fetched parts into myRecommV.
    void importXML(const QString &text);
    // The records and the three settings in one transaction: a failure keeps the last refresh whole.
    void refreshDb(bool all);

    MyVector<MyRecomm> myRecommV;
};
