#include "edit/MyCategoryEditListView.h"

#include "edit/MyCategoryEditListAdapter.h"

MyCategoryEditListView::MyCategoryEditListView() { adapter = std::make_shared<MyCategoryEditListAdapter>(); }

std::shared_ptr<MyCategoryEditListAdapter> MyCategoryEditListView::getMyAdapter() const
{
    return std::static_pointer_cast<MyCategoryEditListAdapter>(adapter);
}
