#include "account/forgotPassword.h"

#include "account/MyRegWeb.h"
#include "downloadshared/MySearchSharedThread.h"
#include "prgutil/AppUIUtil.h"
#include "uiutil/MyAlert.h"
#include "uiutil/MyProgressDialog.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"

using namespace Qt::StringLiterals;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

QCoro::Task<> sendForgottenPasswordEmail()
{
    try {
        MyRegWeb request = MyRegWeb::getDefRegWeb();
        co_await request.sendEmailForgottenPassword();
        if (request.isError()) {
            MyUtil::msgError2(request.getErrors());
            co_return;
        }
        MyUtil::post([email = request.email] {
            MyUtil::msgInfo(tr(u"An_email_has_been_sent_to_the_following_email_address_"_s) + email);
        });
    } catch (...) {
        MySearchSharedThread::displayRequestFailure(std::current_exception());
    }
}

} // namespace

void forgotPassword()
{
    const MyRegWeb stored = MyRegWeb::getDefRegWeb();
    if (stored.email.isEmpty()) {
        MyUtil::msgError2(tr(u"You_must_fill_in_the_email_field_"_s));
        AppUIUtil::showLoginPage();
        return;
    }
    MyAlert alert(QString(), tr(u"Forgotten_password"_s) + u"\n\n"_s + tr(u"Email"_s) + u": "_s + stored.email);
    alert.addButtonWithImage(tr(u"Send_in_email"_s), [] {
        detach(MyProgressDialog(MyProgressDialog::AsyncTask(sendForgottenPasswordEmail)).thread_run());
    });
    alert.addCancelButton();
    alert.show();
}
