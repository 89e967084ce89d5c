#include "learn/MyModuleCategorySubCategory.h"

#include "util/MyException.h"
#include "util/MyUtilString.h"

#include <QDebug>

namespace {

MyModuleCategorySubCategory::NameLookup &nameLookup()
{
    static MyModuleCategorySubCategory::NameLookup lookup;
    return lookup;
}

} // namespace

void MyModuleCategorySubCategory::setNameLookup(NameLookup lookup) { nameLookup() = std::move(lookup); }

MyModuleCategorySubCategory::MyModuleCategorySubCategory(Text moduleCode, Text categoryCode, Text categoryName,
                                                         Text subCategoryCode)
{
    add(std::move(moduleCode), std::move(categoryCode), std::move(categoryName), std::move(subCategoryCode));
}

MyModuleCategorySubCategory MyModuleCategorySubCategory::empty() { return {}; }

void MyModuleCategorySubCategory::add(Text moduleCode, Text categoryCode, Text categoryName, Text subCategoryCode)
{
    m_moduleCodeV.add(std::move(moduleCode));
    m_categoryCodeV.add(std::move(categoryCode));
    m_categoryNameV.add(std::move(categoryName));
    m_subCategoryCodeV.add(std::move(subCategoryCode));
}

MyModuleCategorySubCategory::Text MyModuleCategorySubCategory::categoryName() const
{
    const Text stored = first(m_categoryNameV);
    if (size() == 0 || !MyUtilString::isEmptyText(stored) || !nameLookup().categoryName)
        return stored;
    try {
        return nameLookup().categoryName(moduleCode(), categoryCode());
    } catch (const MyException &e) {
        // A title is still shown, with an empty name.
        qWarning().noquote() << "Word list name lookup failed:" << e.toString();
        return stored;
    }
}

QString MyModuleCategorySubCategory::getTitle() const
{
    QString title = getTitle(0);
    if (size() > 1)
        title += QStringLiteral(" +") + QString::number(size() - 1);
    return title;
}

QString MyModuleCategorySubCategory::getTitle(qsizetype) const
{
    QString title;
    const Text module = moduleCode();
    if (!MyUtilString::isEmptyText(module) && *module != u"CUSTOM") {
        const auto &moduleName = nameLookup().moduleName;
        title += (moduleName ? moduleName(*module) : *module) + QStringLiteral(" / ");
    }
    title += categoryName().value_or(QString());
    const Text sub = subCategoryCode();
    if (!MyUtilString::isEmptyText(sub))
        title += QStringLiteral(" / ") + *sub;
    return title;
}
