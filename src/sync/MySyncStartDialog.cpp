#include "sync/MySyncStartDialog.h"

#include "db/MySysDataDbSQL.h"
#include "prgutil/AppUtil.h"
#include "sync/MySyncDisplayThread.h"
#include "uiutilandroid/CheckBoxWidget.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"

using namespace Qt::StringLiterals;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

MySysDataDbSQL &db() { return AppUtil::getSysDataDb(); }

} // namespace

MySyncStartDialog::MySyncStartDialog(bool openedByScheduler)
{
    yesButton.id = u"syncStartYesButton"_s;
    cancelButton.id = u"syncStartCancelButton"_s;
    autoCheckBox.id = u"syncStartAutoCheckBox"_s;
    askAgainCheckBox.id = u"syncStartAskAgainCheckBox"_s;

    const bool autoOn = db().getProperty(u"SYNC_AUTO"_s, u"OFF"_s) == u"ON"_s;
    autoCheckBox.setChecked(autoOn);
    autoCheckBox.setVisibility(autoOn ? View::GONE : View::VISIBLE);
    const QString ask = db().getProperty(u"SYNC_AUTO_ASK"_s, u"YES"_s).value_or(u"YES"_s);
    db().setDbParameter(u"SYNC_AUTO_ASK"_s, ask);
    askAgainCheckBox.setChecked(ask == u"YES"_s);
    askAgainCheckBox.setVisibility(openedByScheduler ? View::VISIBLE : View::GONE);

    autoCheckBox.setText(tr(u"Automatically_synchronize_my_data"_s));
    askAgainCheckBox.setText(tr(u"Show_this_dialog_in_the_future"_s));
    yesButton.setText(tr(u"Yes"_s));
    cancelButton.setText(tr(u"Cancel"_s));
    yesButton.setOnClickListener([this] { closeAndSave([] { MySyncDisplayThread::startSync(false); }); });
    // Closed without synchronising: the scheduler offers the page no more in this program run.
    cancelButton.setOnClickListener([this] { closeAndSave([] { MySyncDisplayThread::askDeclined = true; }); });
}

void MySyncStartDialog::closeAndSave(std::function<void()> then)
{
    // The page lives on while its dismissal runs, callback included.
    detach(dismiss([this, then = std::move(then)] {
        MyUtil::runReportingErrors([this, &then] {
            save();
            then();
        });
    }));
}

void MySyncStartDialog::save()
{
    db().setDbParameter(u"SYNC_AUTO"_s, autoCheckBox.isChecked() ? u"ON"_s : u"OFF"_s);
    db().setDbParameter(u"SYNC_AUTO_ASK"_s, askAgainCheckBox.isChecked() ? u"YES"_s : u"NO"_s);
}

Twin MySyncStartDialog::build(WidgetState &s)
{
    return frame(s,
                 {heading(s, u"Would_you_like_to_synchronize_your_locally_stored_data__learning_results_"_s),
                  explanation(s),
                  accountLine.build(s), CheckBoxWidget(autoCheckBox, &s).fontSize(16).layout_marginTop(12),
                  CheckBoxWidget(askAgainCheckBox, &s).fontSize(16)},
                 &cancelButton, yesButton);
}
