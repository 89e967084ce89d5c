#include "sync/SyncConfirmationNumber.h"

#include "sync/SyncDialogPage.h"
#include "uiutilandroid/EditTextWidget.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyUtil.h"

using namespace Qt::StringLiterals;

namespace {

QString prompt() { return MyUtil::fordit2(u"Please_enter_the_following_characters_"_s); }

} // namespace

SyncConfirmationNumber::SyncConfirmationNumber()
    : numberText(QString::number(MyUtil::getRandomInt(8990) + 1000))
{
    promptView.id = u"syncConfirmPromptTextView"_s;
    numberView.id = u"syncConfirmNumberTextView"_s;
    numberField.id = u"syncConfirmNumberEditText"_s;
    promptView.setText(prompt());
    numberView.setText(numberText);
    numberField.keyboardType = EditText::KeyboardType::Number;
}

bool SyncConfirmationNumber::confirmed() const
{
    if (numberField.getText() == numberText)
        return true;
    MyUtil::msgError2(prompt() + u" "_s + numberText);
    return false;
}

void SyncConfirmationNumber::setVisibility(int64_t code)
{
    promptView.setVisibility(code);
    numberView.setVisibility(code);
    numberField.setVisibility(code);
}

Twin SyncConfirmationNumber::build(WidgetState &s)
{
    return LinearLayoutWidget(&s)
        .isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .children({SyncDialogPage::wrapping(TextViewWidget(&s).textView(promptView).fontSize(16).layout_marginTop(16)),
                   TextViewWidget(&s).textView(numberView).fontSize(20).fontWeight(QFont::Bold).layout_marginTop(6),
                   EditTextWidget(numberField, &s).fontSize(16).maxLines(1).layout_width(200)});
}
