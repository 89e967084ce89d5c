#pragma once

#include "stackpanel/MyPageTopBar.h"
#include "stackpanel/MyStackSubPanel.h"

#include <QString>

#include <memory>

class MyImageSearchSelectDialogInterface;
class MyImageSearchSubPanel;

// The picture search as a dialog page, for the list editor: the search without a main window,
// with a cancel button that closes only this dialog.
class MyImageSearchSubPanelDialog : public MyStackSubPanel {
public:
    // The language is kept for the callers and has no effect.
    MyImageSearchSubPanelDialog(QString language, QString word,
                                std::shared_ptr<MyImageSearchSelectDialogInterface> receiver);
    ~MyImageSearchSubPanelDialog() override;

    void initState() override { loadForm(); }
    void loadForm();
    Twin build(WidgetState &state) override;

    QString language;
    QString word;
    std::shared_ptr<MyImageSearchSelectDialogInterface> receiver;
    std::shared_ptr<MyImageSearchSubPanel> imageSearchSubPanel;

private:
    MyPageTopBar m_topBar;
};
