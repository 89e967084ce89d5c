#include "game/MyGameHistoryResultAdapter.h"

#include "game/MyGameHistoryItemLayout.h"
#include "uiutilandroid/ViewWidget.h"
#include "util/MyUtil.h"

MyGameHistoryResultAdapter::MyGameHistoryResultAdapter() = default;
MyGameHistoryResultAdapter::~MyGameHistoryResultAdapter() = default;

void MyGameHistoryResultAdapter::myInit(std::weak_ptr<MyGameHistorySubPanel> page)
{
    m_page = std::move(page);
    sourceV = {};
}

int64_t MyGameHistoryResultAdapter::getCount() const { return sourceV.size(); }

Twin MyGameHistoryResultAdapter::getView(int64_t position, WidgetState *state)
{
    auto item = std::make_shared<MyGameHistoryItemLayout>(state, m_page);
    item->myLayoutInit();
    if (position >= 0 && position < getCount()) {
        try {
            item->myValueInit(sourceV, position);
        } catch (...) {
            MyUtil::msgError(std::current_exception());
        }
    }
    Twin card = item->build(*state);
    card->keptObjects = std::move(item);
    return card;
}
