#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class MyPlayMp3;

// What the word rows and the new-row dialog of an editor list ask of their host: the list's
// languages and quiz flag, the player that speaks a row, and the reports of a changed or deleted
// row.
class MyCategoryEditItemLayoutInterface {
public:
    using Text = std::optional<QString>;

    virtual ~MyCategoryEditItemLayoutInterface() = default;

    virtual Text getCategoryHeaderLangEn() = 0;
    virtual Text getCategoryHeaderLangHu() = 0;
    // "Y" for a quiz list.
    virtual Text getCategoryHeaderIsQuiz() = 0;
    virtual void setCategoryItemChanged(bool changed) = 0;
    virtual void deleteEditItemLayout(int64_t row) = 0;
    virtual std::shared_ptr<MyPlayMp3> getPlayMp3() = 0;
};
