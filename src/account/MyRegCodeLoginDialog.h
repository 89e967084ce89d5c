#pragma once

#include "stackpanel/MyPageTopBar.h"
#include "stackpanel/MyStackSubPanel.h"
#include "uiutilandroid/Button.h"
#include "uiutilandroid/EditText.h"
#include "uiutilandroid/LinearLayout.h"
#include "uiutilandroid/TextView.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <optional>

class MyRegWeb;

// The login page of the server account: e-mail, display name and password. While it is open it
// asks the server whether the typed e-mail has an account with a password, and shows either the
// current-password field (with an optional new password) or a new password typed twice. Save sends
// the account request, stores the account and closes the page; then the opener's callback runs.
class MyRegCodeLoginDialog : public MyStackSubPanel {
public:
    explicit MyRegCodeLoginDialog(std::function<void()> callback = {});

    void initState() override;
    // Asks the server about the e-mail, unless the last finished check was of the same text, and
    // switches the layout to its answer.
    void emailChanged(const QString &text);
    QCoro::Task<> checkAndSave();
    // Stores what the accepted request leaves, closes the page and runs the callback.
    void checkAndSave2(const MyRegWeb &request);
    Twin build(WidgetState &state) override;

    Button *enterKeyButton() override { return &saveButton; }
    Button *escapeKeyButton() override { return &cancelButton; }

    bool isNewAccountLayout() const { return m_newAccount; }

    QString title;
    EditText emailEdit;
    EditText nameEdit;
    LinearLayout passwordRow;
    EditText passwordEdit;
    Button newPasswordButton;
    // The button's row goes with it, so the new-account layout keeps no gap in its place.
    LinearLayout newPasswordButtonRow;
    LinearLayout newPasswordSection;
    EditText newPasswordEdit;
    EditText repeatEdit;
    TextView noticeText;
    Button saveButton;
    Button cancelButton;

private:
    void toggleNewPassword();
    void showLayout(bool newAccount);
    void hideNewPassword();
    void setPasswordHint(const QString &hash);
    // The first validation message of the typed input, or none.
    std::optional<QString> invalidInput(const QString &email, const QString &name, const QString &newPassword,
                                        const QString &repeat) const;
    // The work of the runners; their arguments live in the runner's copy of the work until it ends.
    QCoro::Task<> askAboutEmail(const QString &text);
    QCoro::Task<> registerUser(const MyRegWeb &filled, const QString &password, const QString &newPassword);

    std::function<void()> m_callback;
    QString m_openingEmail;
    std::optional<QString> m_lastAskedEmail;
    bool m_newAccount = false;
    MyPageTopBar m_topBar;
};
