#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// The program's modal alert: an optional title, an optional message (HTML shows as rich text)
// and buttons in the order they were added. Build it, show it once, drop it: the open dialog
// keeps what it needs.
class MyAlert {
public:
    using Action = std::function<void()>;

    explicit MyAlert(const std::optional<QString> &title, const std::optional<QString> &message = std::nullopt);

    void addButtonWithImage(const std::optional<QString> &text, Action action);
    // Runs when the alert closes without a button (the escape key, the window's close button);
    // no button action runs then.
    void setOnDismissed(Action action) { m_onDismissed = std::move(action); }

    // Opens the alert over the current UI context and returns at once. Without buttons, one "Ok"
    // without action is added first. A press closes the alert, then runs the button's action; an
    // error it raises goes to the error box.
    void show();

    // The dialog's object name, by which tests and the error path find open alerts.
    static constexpr const char *objectName = "MyAlert";

private:
    struct Button {
        QString text;
        Action action;
    };

    QString m_title;
    QString m_message;
    std::vector<Button> m_buttons;
    Action m_onDismissed;
};
