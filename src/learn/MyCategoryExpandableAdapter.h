#pragma once

#include "uiutilandroid/MyExpandableListAdapter.h"

#include <map>
#include <memory>
#include <utility>

class MyCategoryHeaderLayout;
class MyCategoryItemLayout;
class MyCategorySubPanel;

// The group headers and list rows of the category browser. Rows are made anew whenever the list
// asks for them; each row's elements live until the row after the next one of the same place is
// made, so the widgets of the row now shown always have their models.
class MyCategoryExpandableAdapter : public MyExpandableListAdapter {
public:
    MyCategoryExpandableAdapter();
    ~MyCategoryExpandableAdapter() override;

    Twin getGroupView(int64_t group, WidgetState *state) override;
    Twin getChildView(int64_t group, int64_t child, WidgetState *state) override;

    MyCategorySubPanel *categorySubPanel = nullptr;

private:
    template <typename T> struct Generations {
        std::shared_ptr<T> current, previous;
        T &replace(std::shared_ptr<T> made)
        {
            previous = std::move(current);
            current = std::move(made);
            return *current;
        }
    };
    std::map<std::pair<int64_t, int64_t>, Generations<MyCategoryItemLayout>> m_rows;
    std::map<int64_t, Generations<MyCategoryHeaderLayout>> m_headers;
};
