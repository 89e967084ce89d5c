#pragma once

#include "downloadimage/MyImageSearchSelectDialogInterface.h"

#include <memory>

class MyImageSearchSubPanel;

// The picture search's receiver of the preview dialog: closes the search, then hands the picture
// to the search's own receiver.
class MyImageSearchSubPanel_operation_SELECT_ITEM_MyImageSearchSelectDialogInterface
    : public MyImageSearchSelectDialogInterface {
public:
    explicit MyImageSearchSubPanel_operation_SELECT_ITEM_MyImageSearchSelectDialogInterface(
        std::shared_ptr<MyImageSearchSubPanel> search)
        : m_search(std::move(search))
    {
    }
    void resultOfMyImageSearchSelectDialogInterface(const Text &fileName, const std::optional<QByteArray> &bytes,
                                                    const Text &webAddress, const Text &author) override;

private:
    std::shared_ptr<MyImageSearchSubPanel> m_search;
};
