#pragma once

#include <QString>

#include <functional>

class QWidget;

// What the lower layers need of the window's route stack: popping the top route, and showing a
// widget as an overlay route (alerts, the drawer) over the current page behind a barrier.
class UiNavigator {
public:
    enum class OverlayPlacement { Center, Start };

    struct OverlayOptions {
        OverlayPlacement placement = OverlayPlacement::Center;
        bool barrierDismissible = true;   // a click on the barrier pops the overlay
        bool backDismissible = true;      // a back command pops the overlay
        std::function<void()> onPopped;   // runs once the overlay has left the window
    };

    virtual ~UiNavigator() = default;

    // Pops the top route, page or overlay. The only page route is never popped.
    virtual void pop() = 0;
    // Shows content over the current page; the navigator takes ownership of the widget.
    virtual void pushOverlay(QWidget *content, OverlayOptions options) = 0;
};
