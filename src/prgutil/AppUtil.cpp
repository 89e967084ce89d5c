#include "prgutil/AppUtil.h"

#include "util/MyUtil.h"

using namespace Qt::StringLiterals;

// --- program identity

QString AppUtil::getProgramNameStr() { return MyUtil::fordit2(u"Lexora"_s); }

QString AppUtil::getBugReportAddress() { return u"support@lexora.example"_s; }
