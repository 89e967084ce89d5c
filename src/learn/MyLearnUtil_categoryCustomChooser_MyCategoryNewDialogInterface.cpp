#include "learn/MyLearnUtil_categoryCustomChooser_MyCategoryNewDialogInterface.h"

#include "learn/MyCategoryChooserInterface.h"
#include "util/MyUtil.h"

MyLearnUtil_categoryCustomChooser_MyCategoryNewDialogInterface::MyLearnUtil_categoryCustomChooser_MyCategoryNewDialogInterface(
    Text wordCode, Text word, Text meaning, std::shared_ptr<MyCategoryChooserInterface> listener)
    : m_wordCode(std::move(wordCode)), m_word(std::move(word)), m_meaning(std::move(meaning)),
      m_listener(std::move(listener))
{
}

void MyLearnUtil_categoryCustomChooser_MyCategoryNewDialogInterface::resultOfMyCategoryNewDialogInterface(
    const Text &categoryCode, const Text &categoryName)
{
    MyUtil::runReportingErrors([&] {
        if (m_listener)
            m_listener->categoryChooserInterface(categoryCode, categoryName, m_wordCode, m_word, m_meaning,
                                                 std::nullopt, std::nullopt, Value());
    });
}
