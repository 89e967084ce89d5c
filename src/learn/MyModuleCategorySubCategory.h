#pragma once

#include "util/MyVector.h"

#include <QString>

#include <functional>
#include <optional>

// What a learner chose to study: one or several word lists, each a module code, a category (list)
// code with its display name, and an optional sub-category code. Four parallel lists of equal
// length, entry i of each describing one list; entries are only ever appended. The getters look at
// entry 0; readers that take several lists walk the four lists by index.
class MyModuleCategorySubCategory {
public:
    using Text = std::optional<QString>;

    // Where display names come from. The learning engine installs the lookups that read the open
    // module files and the system database; without them a list keeps its stored name and a module
    // shows its code.
    struct NameLookup {
        std::function<Text(const Text &moduleCode, const Text &categoryCode)> categoryName;
        std::function<QString(const QString &moduleCode)> moduleName;
    };
    static void setNameLookup(NameLookup lookup);

    // A selection of exactly this one list.
    MyModuleCategorySubCategory(Text moduleCode, Text categoryCode, Text categoryName, Text subCategoryCode);
    // A selection with no list yet.
    static MyModuleCategorySubCategory empty();

    void add(Text moduleCode, Text categoryCode, Text categoryName, Text subCategoryCode);
    qsizetype size() const { return m_moduleCodeV.size(); }

    // Entry 0, or null for an empty selection.
    Text moduleCode() const { return first(m_moduleCodeV); }
    Text firstModuleCode() const { return moduleCode(); }
    Text categoryCode() const { return first(m_categoryCodeV); }
    Text firstCategoryCode() const { return categoryCode(); }
    Text subCategoryCode() const { return first(m_subCategoryCodeV); }
    // The stored name of entry 0, or the looked-up one when it is stored empty. A failing lookup
    // is reported and gives the stored value.
    Text categoryName() const;

    // The title of entry 0, with " +" and the number of further lists when there are more.
    QString getTitle() const;
    // The title of entry 0 alone: module name " / " list name [" / " sub-category code]; own lists
    // ("CUSTOM") have no module part. The index only selects this form.
    QString getTitle(qsizetype index) const;

    const MyVector<Text> &moduleCodeV() const { return m_moduleCodeV; }
    const MyVector<Text> &categoryCodeV() const { return m_categoryCodeV; }
    const MyVector<Text> &categoryNameV() const { return m_categoryNameV; }
    const MyVector<Text> &subCategoryCodeV() const { return m_subCategoryCodeV; }

private:
    MyModuleCategorySubCategory() = default;
    static Text first(const MyVector<Text> &list) { return list.empty() ? Text() : list.get(0); }

    MyVector<Text> m_moduleCodeV;
    MyVector<Text> m_categoryCodeV;
    MyVector<Text> m_categoryNameV;
    MyVector<Text> m_subCategoryCodeV;
};
