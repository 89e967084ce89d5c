#include "uiutilandroid/ExpandableRows.h"

#include "uiutilandroid/MyExpandableListAdapter.h"

#include <algorithm>

ExpandableRows::ExpandableRows(const MyExpandableListAdapter &adapter)
{
    const int64_t groups = adapter.getGroupCount();
    m_headerRows.reserve(size_t(groups) + 1);
    m_open.reserve(size_t(groups));
    int64_t row = 0;
    for (int64_t g = 0; g < groups; ++g) {
        m_headerRows.push_back(row);
        m_open.push_back(adapter.isGroupExpanded(g));
        row += 1 + (m_open.back() ? adapter.getChildrenCount(g) : 0);
    }
    m_headerRows.push_back(row);
}

std::pair<int64_t, int64_t> ExpandableRows::at(int64_t row) const
{
    const auto next = std::upper_bound(m_headerRows.begin(), m_headerRows.end() - 1, row);
    const int64_t group = int64_t(next - m_headerRows.begin()) - 1;
    return {group, row - m_headerRows[size_t(group)] - 1};
}
