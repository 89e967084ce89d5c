#include "sync/MySyncSettingsDialog.h"

#include "db/MySysDataDbSQL.h"
#include "prgutil/AppUtil.h"
#include "prgutil/SpecUtil.h"
#include "stackpanel/MyStackSubPanelState.h"
#include "sync/MySyncDeleteLocalDialog.h"
#include "sync/MySyncDeleteServerDialog.h"
#include "sync/MySyncStartDialog.h"
#include "uiutilandroid/ButtonWidget.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/RadioButtonWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyColor.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"

using namespace Qt::StringLiterals;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

MySysDataDbSQL &db() { return AppUtil::getSysDataDb(); }

bool storedAutoOn() { return db().getProperty(u"SYNC_AUTO"_s, u"OFF"_s) == u"ON"_s; }

} // namespace

MySyncSettingsDialog::MySyncSettingsDialog()
{
    specialOperationsButton.id = u"syncSpecialOperationsButton"_s;
    specialOperationsSection.id = u"syncSpecialOperationsLinearLayout"_s;
    deleteLocalButton.id = u"syncDeleteLocalButton"_s;
    deleteCloudButton.id = u"syncDeleteCloudButton"_s;
    saveButton.id = u"syncSettingsSaveButton"_s;
    onRadio.id = u"syncAutoOnRadioButton"_s;
    offRadio.id = u"syncAutoOffRadioButton"_s;
    title = tr(u"Settings"_s);
    specialOperationsSection.setVisibility(View::GONE);
}

void MySyncSettingsDialog::initState()
{
    RadioButton::setGroup({&onRadio, &offRadio});
    onRadio.setText(tr(u"Automatically_synchronize_my_data"_s));
    offRadio.setText(tr(u"Turn_off_automatic_synchronization"_s));
    (storedAutoOn() ? onRadio : offRadio).setChecked(true);

    specialOperationsButton.setText(tr(u"Special_operations"_s));
    deleteLocalButton.setText(tr(u"Delete_all_locally_stored_data"_s));
    deleteCloudButton.setText(tr(u"Delete_all_synchronized_data_stored_in_the_cloud"_s));
    saveButton.setText(tr(u"Save"_s));
    specialOperationsButton.setOnClickListener([this] { toggleSpecialOperations(); });
    deleteLocalButton.setOnClickListener([this] { closeAndOpen(std::make_shared<MySyncDeleteLocalDialog>()); });
    deleteCloudButton.setOnClickListener([this] { closeAndOpen(std::make_shared<MySyncDeleteServerDialog>()); });
    saveButton.setOnClickListener([this] { MyUtil::runReportingErrors([this] { onSave(); }); });
}

void MySyncSettingsDialog::toggleSpecialOperations()
{
    const bool hidden = specialOperationsSection.visibility == View::GONE;
    specialOperationsSection.setVisibility(hidden ? View::VISIBLE : View::GONE);
    state().setState();
}

void MySyncSettingsDialog::closeAndOpen(std::shared_ptr<MyStackSubPanel> next)
{
    detach(dismiss([next = std::move(next)] { SpecUtil::showCustomPanel(next); }));
}

void MySyncSettingsDialog::onSave()
{
    const bool wasOn = storedAutoOn();
    const bool on = onRadio.isChecked();
    db().setDbParameter(u"SYNC_AUTO"_s, on ? u"ON"_s : u"OFF"_s);
    if (wasOn || !on) {
        detach(dismiss());
        return;
    }
    // Switched on: the start page offers a run now, and the scheduler's offers are on again for
    // when the automatic mode is switched off.
    detach(dismiss([] {
        MyUtil::runReportingErrors([] {
            db().setDbParameter(u"SYNC_AUTO_ASK"_s, u"YES"_s);
            SpecUtil::showCustomPanel(std::make_shared<MySyncStartDialog>(false));
        });
    }));
}

Twin MySyncSettingsDialog::build(WidgetState &s)
{
    const auto radio = [&s](RadioButton &button) -> Twin { return RadioButtonWidget(button, &s).fontSize(16); };
    const auto deleteButton = [&s](Button &button) -> Twin {
        return ButtonWidget(&s).button(button).buttonStyle(u"lightgray"_s).color(MyColor::MyGray1.rgba()).fontSize(15)
            .layout_marginTop(8);
    };
    return frame(
        s,
        {explanation(s),
         accountLine.build(s),
         TextViewWidget(&s).text(tr(u"Mode_"_s)).fontSize(16).fontWeight(QFont::Bold).layout_marginTop(16),
         radio(onRadio), radio(offRadio),
         LinearLayoutWidget(&s).layout_marginTop(20).children(
             {ButtonWidget(&s).button(specialOperationsButton).buttonStyle(u"lightgray"_s)
                  .color(MyColor::MyGray1.rgba()).fontSize(13)}),
         LinearLayoutWidget(&s)
             .linearLayout(specialOperationsSection)
             .isColumn(true)
             .layout_width(View::MATCH_PARENT)
             .children({deleteButton(deleteLocalButton), deleteButton(deleteCloudButton)})},
        nullptr, saveButton);
}
