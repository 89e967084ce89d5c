#pragma once

#include "stackpanel/MyPageTopBar.h"
#include "stackpanel/MyStackSubPanel.h"
#include "uiutilandroid/TextView.h"

#include <QString>

#include <functional>

// A dialog page whose screen is not part of the program yet: its title in the top bar, a line
// saying so and a Close button. Closing it counts as giving up: the page leaves, then its close
// action runs. The bar's back arrow, like Escape, only leaves.
class MyNotBuiltDialog : public MyStackSubPanel {
public:
    MyNotBuiltDialog(QString title, std::function<void()> onClose);

    const QString &title() const { return m_title; }
    // The Close button's command.
    void cancel();

    Twin build(WidgetState &state) override;

private:
    QString m_title;
    std::function<void()> m_onClose;
    TextView m_close;
    MyPageTopBar m_topBar;
};
