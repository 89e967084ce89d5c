#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

// The program's one modal dialog: an optional title, an optional message (HTML shows as rich
// text) and buttons in the order they were added. Build it, show it once, drop it: the open dialog
// keeps what it needs. Over a page it opens as an overlay route of that page's navigator, so a
// click outside it or Escape closes it; before the window exists it opens on its own.
class MyAlert {
public:
    using Action = std::function<void()>;

    explicit MyAlert(const std::optional<QString> &title, const std::optional<QString> &message = std::nullopt);

    void addButtonWithImage(const std::optional<QString> &text, Action action);
    void addCancelButton();
    // Runs when the alert closes without a button (a click outside it, Escape); no button action
    // runs then.
    void setOnDismissed(Action action) { m_onDismissed = std::move(action); }

    // Opens the alert over the current UI context and returns at once. Without buttons, one "Ok"
    // without action is added first. A press closes the alert, then runs the button's action; an
    // error of either goes to the error box.
    void show();
    // Runs the action of the button at index, when it has one.
    void run(size_t index) const;

    // The message's own parts: a vertical scroll view around child when scroll, else a column.
    static QWidget *build_AlertScrollView_withCondition(QWidget *child, bool scroll);

    // --- sizes, in logical pixels
    static constexpr int buttonRowHeight = 47;  // a button of 45 and its margins of 1
    static constexpr int longListButtons = 4;   // from this many buttons on, they scroll in a column
    static constexpr qsizetype longMessageLength = 100;
    static constexpr int contentWidth = 250;
    static constexpr int longListWidth = 300;
    // What the dialog's own parts take of the screen height besides the buttons or the message.
    static int heightAllowance(bool hasTitle, bool hasMessage);
    // The height of the button column: 47 per button, at most the screen height less the
    // allowance, and never less than one button row.
    static int buttonListHeight(qsizetype buttons, bool hasTitle, bool hasMessage, double screenHeight);
    // The most a long message may take: the screen height less the allowance.
    static int messageHeightLimit(bool hasTitle, double screenHeight);

    // The dialog's object name, by which tests and the error path find open alerts.
    static constexpr const char *objectName = "MyAlert";

private:
    struct Button {
        QString text;
        Action action;
    };

    QWidget *buildTitle() const;
    QWidget *buildMessage(double screenHeight) const;
    QWidget *buildButtons(double screenHeight, const std::function<void(size_t)> &onPressed) const;

    QString m_title;
    QString m_message;
    QString m_defaultButtonText;
    std::vector<Button> m_buttons;
    Action m_onDismissed;
};
