#include "learn/MyLearnUtil_operation_ADD_TO_LIST_MyCategoryChooserInterface.h"

#include "learn/MyLearnUtil.h"
#include "util/MyUtil.h"

// addToCustomCategory itself makes every kept page reload.
void MyLearnUtil_operation_ADD_TO_LIST_MyCategoryChooserInterface::categoryChooserInterface(
    const Text &categoryCode, const Text &categoryName, const Text &wordCode, const Text &word, const Text &meaning,
    const Text &, const Text &, const Value &)
{
    MyUtil::runReportingErrors([&] {
        MyLearnUtil::addToCustomCategory(categoryCode, categoryName, wordCode, word, meaning, std::nullopt,
                                         std::nullopt, Value());
    });
}
