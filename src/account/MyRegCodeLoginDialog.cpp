#include "account/MyRegCodeLoginDialog.h"

#include "MyAppMainPanel.h"
#include "account/MyRegWeb.h"
#include "account/forgotPassword.h"
#include "db/MySysDataDbSQL.h"
#include "downloadshared/MySearchSharedThread.h"
#include "edit/MyEditDialogLayout.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyHomePageUtil.h"
#include "prgutil/MyRegUtil.h"
#include "stackpanel/MyStackSubPanelState.h"
#include "textstyle/MyDocument.h"
#include "uiutil/MyProgressDialog.h"
#include "uiutilandroid/ButtonWidget.h"
#include "uiutilandroid/EditTextWidget.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/ScrollViewWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyColor.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"

using namespace Qt::StringLiterals;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

MySysDataDbSQL &db() { return AppUtil::getSysDataDb(); }

QString setting(const QString &key) { return db().getProperty(key).value_or(QString()); }

const QString storedPasswordHint = u"*************************"_s;

QString mustFill(const QString &key) { return tr(u"You_must_fill_in_this_field_"_s) + u" - "_s + tr(key); }

} // namespace

MyRegCodeLoginDialog::MyRegCodeLoginDialog(std::function<void()> callback) : m_callback(std::move(callback))
{
    emailEdit.id = u"loginEmailEditText"_s;
    nameEdit.id = u"loginNameEditText"_s;
    passwordRow.id = u"loginPasswordLinearLayout"_s;
    passwordEdit.id = u"loginPasswordEditText"_s;
    newPasswordButton.id = u"loginNewPasswordButton"_s;
    newPasswordSection.id = u"loginNewPasswordLinearLayout"_s;
    newPasswordEdit.id = u"loginNewPasswordEditText"_s;
    repeatEdit.id = u"loginNewPasswordAgainEditText"_s;
    noticeText.id = u"loginNoticeTextView"_s;
    saveButton.id = u"loginSaveButton"_s;
    cancelButton.id = u"loginCancelButton"_s;
}

void MyRegCodeLoginDialog::initState()
{
    title = tr(u"Login_data"_s);
    saveButton.setText(tr(u"Save"_s));
    cancelButton.setText(tr(u"Cancel"_s));
    newPasswordButton.setText(tr(u"New_password"_s));
    saveButton.setOnClickListener([this] { detach(checkAndSave()); });
    cancelButton.setOnClickListener([this] { detach(dismiss()); });
    newPasswordButton.setOnClickListener([this] { toggleNewPassword(); });

    if (const QString name = setting(u"USERNAME"_s); !name.isEmpty())
        nameEdit.setText(name);
    m_openingEmail = setting(u"USEREMAIL"_s);
    db().setDbParameter(u"OLD_USEREMAIL"_s, m_openingEmail);
    if (!m_openingEmail.isEmpty())
        emailEdit.setText(m_openingEmail);
    emailEdit.setInputType();
    const std::weak_ptr<MyStackSubPanel> self = weak_from_this();
    emailEdit.setOnFocusChangeListener([self, this] {
        if (self.lock() && !emailEdit.hasFocus())
            emailChanged(emailEdit.getText());
    });
    setPasswordHint(setting(u"USERPWBC"_s));
    MyUtil::postDelayed([self, this] {
        if (self.lock())
            emailChanged(emailEdit.getText());
    }, 500);
    newPasswordSection.setVisibility(View::GONE);

    MyDocument::Options options;
    options.detectLinks = true;
    noticeText.setTextSpanned(MyDocument::fromHtml(
        tr(u"An_Internet_connection_is_needed_to_save_your_account_"_s).toHtmlEscaped() + u"<br><a href=\""_s
            + MyHomePageUtil::getMyHomePagePrivacyPolicy().toHtmlEscaped() + u"\">"_s
            + tr(u"Privacy_policy"_s).toHtmlEscaped() + u"</a>"_s,
        options));
}

void MyRegCodeLoginDialog::setPasswordHint(const QString &hash)
{
    passwordEdit.hint = hash.isEmpty() ? QString() : storedPasswordHint;
}

void MyRegCodeLoginDialog::hideNewPassword()
{
    newPasswordSection.setVisibility(View::GONE);
    newPasswordEdit.setText(QString());
    repeatEdit.setText(QString());
}

void MyRegCodeLoginDialog::toggleNewPassword()
{
    if (newPasswordSection.visibility == View::GONE)
        newPasswordSection.setVisibility(View::VISIBLE);
    else
        hideNewPassword();
    state().setState();
}

void MyRegCodeLoginDialog::emailChanged(const QString &text)
{
    if (m_lastAskedEmail == text)
        return;
    // The runner calls the work at once, while the page is surely there.
    detach(MyProgressDialog(MyProgressDialog::AsyncTask([this, text] { return askAboutEmail(text); })).thread_run());
}

QCoro::Task<> MyRegCodeLoginDialog::askAboutEmail(const QString &text)
{
    const std::weak_ptr<MyStackSubPanel> self = weak_from_this();
    try {
        MyRegWeb request = MyRegWeb::getDefRegWeb();
        request.email = text;
        co_await request.checkEmail();
        const bool hasPassword = request.isError() || !request.accountRecord || request.accountRecord->hasPassword;
        if (!self.lock())
            co_return;
        m_lastAskedEmail = text;
        MyUtil::post([self, this, hasPassword] {
            if (self.lock())
                showLayout(!hasPassword);
        });
    } catch (...) {
        MySearchSharedThread::displayRequestFailure(std::current_exception());
    }
}

void MyRegCodeLoginDialog::showLayout(bool newAccount)
{
    m_newAccount = newAccount;
    if (newAccount) {
        passwordEdit.setText(QString());
        passwordEdit.setFocusable(false);
        passwordEdit.setVisibility(View::GONE);
        passwordRow.setVisibility(View::GONE);
        newPasswordButton.setVisibility(View::GONE);
        newPasswordButtonRow.setVisibility(View::GONE);
        newPasswordSection.setVisibility(View::VISIBLE);
    } else {
        passwordRow.setVisibility(View::VISIBLE);
        passwordEdit.setVisibility(View::VISIBLE);
        passwordEdit.setFocusable(true);
        newPasswordButton.setVisibility(View::VISIBLE);
        newPasswordButtonRow.setVisibility(View::VISIBLE);
        hideNewPassword();
    }
    state().setState();
}

std::optional<QString> MyRegCodeLoginDialog::invalidInput(const QString &email, const QString &name,
                                                          const QString &newPassword, const QString &repeat) const
{
    if (const QString message = MyRegUtil::checkEmail(email); !message.isEmpty())
        return message;
    if (name.isEmpty())
        return mustFill(u"Name"_s);
    if (newPassword != repeat)
        return tr(u"Passwords_do_not_match__please_retype_"_s);
    // An account without a password would be open to anyone who types its e-mail.
    if (m_newAccount && newPassword.isEmpty())
        return mustFill(u"New_password"_s);
    return std::nullopt;
}

QCoro::Task<> MyRegCodeLoginDialog::checkAndSave()
{
    try {
        const QString email = emailEdit.getText().trimmed();
        const QString password = passwordEdit.getText().trimmed();
        const QString newPassword = newPasswordEdit.getText().trimmed();
        const QString repeat = repeatEdit.getText().trimmed();
        const QString name = nameEdit.getText().trimmed();

        const QString storedEmail = setting(u"USEREMAIL"_s);
        db().setDbParameter(u"USEREMAIL"_s, email);
        db().setDbParameter(u"USERNAME"_s, name);
        db().setDbParameter(u"EMAIL_RANDOM"_s, QString());
        // Another account: its password hash and this device's upload number belong to the old one.
        if (!storedEmail.isEmpty() && storedEmail != email) {
            db().deleteDbParameter(u"USERPWBC"_s);
            db().setDbParameter(u"DEV_UP_ID"_s, u"0"_s);
            setPasswordHint(QString());
            state().setState();
        }
        if (const auto message = invalidInput(email, name, newPassword, repeat)) {
            MyUtil::msgError2(*message);
            co_return;
        }
        MyRegWeb request = MyRegWeb::getDefRegWeb();
        request.email = email;
        request.fullName = name;
        // Named, not a temporary of the co_await: GCC 12 destroys such temporaries twice.
        MyProgressDialog runner(MyProgressDialog::AsyncTask(
            [this, request, password, newPassword] { return registerUser(request, password, newPassword); }));
        co_await runner.thread_run();
    } catch (...) {
        MyUtil::msgError(std::current_exception());
    }
}

QCoro::Task<> MyRegCodeLoginDialog::registerUser(const MyRegWeb &filled, const QString &password,
                                                 const QString &newPassword)
{
    const std::weak_ptr<MyStackSubPanel> self = weak_from_this();
    try {
        MyRegWeb request = filled;
        co_await request.registerUser(password, newPassword);
        if (request.getErrors().contains(u"Incorrect password"_s)) {
            MyUtil::post([] {
                MyUtil::msgYesNo(QString(), tr(u"Incorrect_password"_s), [] { forgotPassword(); }, nullptr,
                                 tr(u"Forgotten_password"_s), tr(u"Cancel"_s));
            });
            co_return;
        }
        if (request.isError()) {
            MyUtil::msgError2(request.getErrors());
            co_return;
        }
        MyUtil::post([self, this, request] {
            if (self.lock())
                MyUtil::runReportingErrors([this, &request] { checkAndSave2(request); });
        });
    } catch (...) {
        MySearchSharedThread::displayRequestFailure(std::current_exception());
    }
}

void MyRegCodeLoginDialog::checkAndSave2(const MyRegWeb &request)
{
    db().deleteDbParameter(u"USERPW"_s);
    db().setDbParameter(u"USERPWBC"_s, request.passwordHash);
    setPasswordHint(request.passwordHash);
    const std::weak_ptr<MyStackSubPanel> self = weak_from_this();
    MyUtil::post([self, this] {
        if (!self.lock())
            return;
        const auto callback = m_callback;
        detach(dismiss([callback] {
            if (callback)
                MyUtil::runReportingErrors(callback);
        }));
    });
}

namespace {

Twin fieldLabel(WidgetState &s, const QString &text)
{
    return TextViewWidget(&s).text(text).fontSize(15).color(MyColor::MyGray1.rgba()).layout_marginTop(12);
}

Twin field(WidgetState &s, EditText &edit, bool password = false)
{
    return EditTextWidget(edit, &s).fontSize(16).maxLines(1).isPassword(password).layout_width(View::MATCH_PARENT);
}

} // namespace

Twin MyRegCodeLoginDialog::build(WidgetState &s)
{
    const QColor barColor = myAppMainPanel ? myAppMainPanel->actionBarColor : MyColor::MyBlue3;
    std::vector<Twin> tools;
    if (myAppMainPanel)
        tools = myAppMainPanel->getActionIcons(s);
    const QString newPassword = tr(u"New_password"_s) + u" ("_s;
    const Twin form =
        ScrollViewWidget(
            {LinearLayoutWidget(&s)
                 .isColumn(true)
                 .layout_width(View::MATCH_PARENT)
                 .padding(10)
                 .children({fieldLabel(s, tr(u"Email"_s) + u":"_s),
                            EditTextWidget(emailEdit, &s).fontSize(16).maxLines(1)
                                .keyboardType(EditText::KeyboardType::EmailAddress).layout_width(View::MATCH_PARENT),
                            fieldLabel(s, tr(u"Name"_s) + u":"_s), field(s, nameEdit),
                            LinearLayoutWidget(&s)
                                .linearLayout(passwordRow)
                                .isColumn(true)
                                .layout_width(View::MATCH_PARENT)
                                .children({fieldLabel(s, tr(u"Password"_s) + u":"_s), field(s, passwordEdit, true)}),
                            LinearLayoutWidget(&s).linearLayout(newPasswordButtonRow).layout_marginTop(8).children(
                                {ButtonWidget(&s).button(newPasswordButton).buttonStyle(u"lightgray"_s)
                                     .color(MyColor::MyGray1.rgba()).fontSize(13)}),
                            LinearLayoutWidget(&s)
                                .linearLayout(newPasswordSection)
                                .isColumn(true)
                                .layout_width(View::MATCH_PARENT)
                                .children({fieldLabel(s, newPassword + tr(u"arbitrary"_s) + u"):"_s),
                                           field(s, newPasswordEdit, true),
                                           fieldLabel(s, newPassword + tr(u"Again"_s) + u"):"_s),
                                           field(s, repeatEdit, true)}),
                            TextViewWidget(&s).textView(noticeText).fontSize(14).layout_marginTop(16)})},
            &s)
            .layout_width(View::MATCH_PARENT)
            .layout_height(View::MATCH_PARENT);
    return MyEditDialogLayout::page(s, m_topBar.build(state(), title, barColor, true, std::move(tools)), form,
                                    cancelButton, saveButton);
}
