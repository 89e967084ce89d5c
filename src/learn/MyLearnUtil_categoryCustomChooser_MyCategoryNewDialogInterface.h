#pragma once

#include "edit/MyCategoryNewDialogInterface.h"

#include <memory>

class MyCategoryChooserInterface;

// Hands a list made in the new-list dialog of the chooser on to the chooser's receiver, with the
// word the chooser was opened for. A failure is reported.
class MyLearnUtil_categoryCustomChooser_MyCategoryNewDialogInterface : public MyCategoryNewDialogInterface {
public:
    using Text = std::optional<QString>;

    MyLearnUtil_categoryCustomChooser_MyCategoryNewDialogInterface(Text wordCode, Text word, Text meaning,
                                                                   std::shared_ptr<MyCategoryChooserInterface> listener);

    void resultOfMyCategoryNewDialogInterface(const Text &categoryCode, const Text &categoryName) override;

private:
    Text m_wordCode, m_word, m_meaning;
    std::shared_ptr<MyCategoryChooserInterface> m_listener;
};
