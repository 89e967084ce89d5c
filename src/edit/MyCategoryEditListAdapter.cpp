#include "edit/MyCategoryEditListAdapter.h"

#include "edit/MyCategoryEditHeaderLayout.h"
#include "edit/MyCategoryEditItemLayout.h"
#include "edit/MyCategoryEditItemLayoutInterface.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "util/MyUtil.h"

#include <QApplication>
#include <QStyle>

void MyCategoryEditListAdapter::myInit(MyCategoryEditDataStorePtr table,
                                       MyCategoryEditHeaderLayoutInterface *headerListener,
                                       MyCategoryEditItemLayoutInterface *itemListener, bool editable)
{
    m_table = std::move(table);
    m_headerListener = headerListener;
    m_itemListener = itemListener;
    m_editable = editable;
    m_shown.clear();
}

int64_t MyCategoryEditListAdapter::rowWidth()
{
    return listWidth - 2 * listMargin - QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

int64_t MyCategoryEditListAdapter::getCount() const { return m_table->getRowCount() + 1; }

Twin MyCategoryEditListAdapter::getView(int64_t position, WidgetState *state)
{
    try {
        return makeView(position, state);
    } catch (...) {
        m_shown.forget(position);
        MyUtil::msgError(std::current_exception());
        return LinearLayoutWidget(state);
    }
}

Twin MyCategoryEditListAdapter::makeView(int64_t position, WidgetState *state)
{
    if (position == 0) {
        auto header = std::make_shared<MyCategoryEditHeaderLayout>(state);
        header->myLayoutInit(m_headerListener, m_editable);
        header->myValueInit();
        header->cardWidth = rowWidth();
        return m_shown.show(position, header, header->widget(state));
    }
    if (position < 1 || position > m_table->getRowCount())
        return LinearLayoutWidget(state);
    auto item = std::make_shared<MyCategoryEditItemLayout>(state);
    const auto *listener = m_itemListener;
    item->myLayoutInit(false, listener ? m_itemListener->getCategoryHeaderLangEn() : std::nullopt,
                       listener ? m_itemListener->getCategoryHeaderLangHu() : std::nullopt,
                       listener ? m_itemListener->getCategoryHeaderIsQuiz() : std::nullopt, m_itemListener, false);
    item->myValueInit(m_table, position - 1);
    item->mainLayout.layout_width = rowWidth();
    return m_shown.show(position, item, item->widget(state));
}

std::shared_ptr<MyCategoryEditHeaderLayout> MyCategoryEditListAdapter::shownHeader() const
{
    return std::dynamic_pointer_cast<MyCategoryEditHeaderLayout>(m_shown.find(0));
}

std::shared_ptr<MyCategoryEditItemLayout> MyCategoryEditListAdapter::shownItem(int64_t position) const
{
    return std::dynamic_pointer_cast<MyCategoryEditItemLayout>(m_shown.find(position));
}
