#include "game/MyGameHistoryResultListView.h"

#include "game/MyGameHistoryResultAdapter.h"

void MyGameHistoryResultListView::myInit(const std::shared_ptr<MyGameHistorySubPanel> &page)
{
    auto own = std::make_shared<MyGameHistoryResultAdapter>();
    own->myInit(page);
    adapter = std::move(own);
}

std::shared_ptr<MyGameHistoryResultAdapter> MyGameHistoryResultListView::getMyAdapter() const
{
    return std::static_pointer_cast<MyGameHistoryResultAdapter>(adapter);
}
