#pragma once

#include "stackpanel/MyStackSubPanel.h"
#include "stackpanel/MyStackSubPanelInterface.h"
#include "uiutilandroid/LinearLayout.h"
#include "uiutilandroid/TextView.h"

#include <QString>

class MyAppMainPanel;

// The page of a route whose screen is not part of the program yet: a top bar with the back arrow
// and a line saying so.
class MyNotBuiltSubPanel : public MyStackSubPanel, public MyStackSubPanelInterface {
public:
    MyNotBuiltSubPanel(MyAppMainPanel &mainPanel, QString title);

    const QString &title() const { return m_title; }

    Twin build(WidgetState &state) override;
    MyStackMainPanel *getStackMainPanel() override;
    void fillStackSubPanelTitleLayout() override;

private:
    MyAppMainPanel &m_mainPanel;
    QString m_title;
    LinearLayout m_bar;
    TextView m_back;
};
