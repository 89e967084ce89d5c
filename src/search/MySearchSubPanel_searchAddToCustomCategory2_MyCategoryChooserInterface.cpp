#include "search/MySearchSubPanel_searchAddToCustomCategory2_MyCategoryChooserInterface.h"

#include "learn/MyLearnUtil.h"
#include "util/MyUtil.h"

void MySearchSubPanel_searchAddToCustomCategory2_MyCategoryChooserInterface::categoryChooserInterface(const Text &, const Text &, const Text &wordCode, const Text &word,
                                    const Text &meaning, const Text &imageUrl, const Text &imageAuthor,
                                    const Value &)
{
    MyUtil::runReportingErrors([&] {
        MyLearnUtil::addToCustomCategory(categoryCode, categoryName, wordCode, word, meaning, imageUrl, imageAuthor);
    });
}
