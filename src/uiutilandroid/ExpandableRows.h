#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class MyExpandableListAdapter;

// The rows a two-level list shows, in order: each group's header, followed by its children when
// the group is open. Taken from the group table in one step per group, however many children the
// open groups hold; a row is found among the groups by halving.
class ExpandableRows {
public:
    explicit ExpandableRows(const MyExpandableListAdapter &adapter);

    int64_t count() const { return m_headerRows.back(); }
    // (group, child) of a row below count(), with child -1 for the group's header.
    std::pair<int64_t, int64_t> at(int64_t row) const;
    // Whether the group was open when the rows were taken.
    bool isOpen(int64_t group) const { return m_open[size_t(group)]; }

private:
    std::vector<int64_t> m_headerRows;  // the row of each group's header, then the row count
    std::vector<bool> m_open;
};
