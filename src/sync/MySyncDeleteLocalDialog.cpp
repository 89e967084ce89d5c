#include "sync/MySyncDeleteLocalDialog.h"

#include "sync/MySyncTables.h"
#include "util/MyColor.h"

using namespace Qt::StringLiterals;

void MySyncDeleteLocalDialog::deleteData() { MySyncTables().deleteLocalData(); }

Twin MySyncDeleteLocalDialog::build(WidgetState &s)
{
    return deletePage(s, {heading(s, u"Delete_all_locally_stored_data"_s, MyColor::MyRed3)});
}
