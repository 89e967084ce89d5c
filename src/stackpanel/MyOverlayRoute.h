#pragma once

#include "stackpanel/MyRoute.h"
#include "util/UiNavigator.h"

#include <QPointer>

// An overlay route (an alert, the drawer): its content sits over the page below on a dimming
// barrier that covers the whole window and keeps clicks from the page.
class MyOverlayRoute : public MyRoute {
public:
    MyOverlayRoute(QWidget *content, UiNavigator::OverlayOptions options);

    bool isPageRoute() const override { return false; }
    bool isBackDismissible() const { return m_options.backDismissible; }

    // Makes the barrier over parent; a click on it outside the content runs onBarrierClick when
    // the overlay may be dismissed so.
    void install(QWidget *parent, std::function<void()> onBarrierClick);
    void popped();

private:
    QWidget *m_content;
    UiNavigator::OverlayOptions m_options;
    QPointer<QWidget> m_focusBefore;
};
