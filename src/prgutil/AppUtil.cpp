#include "prgutil/AppUtil.h"

using namespace Qt::StringLiterals;

// --- program identity

QString AppUtil::getProgramNameStr() { return u"Lexora"_s; }

QString AppUtil::getBugReportAddress() { return u"support@lexora.example"_s; }
