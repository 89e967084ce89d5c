#include "edit/MyCategoryEditNewRowDialog.h"

#include "MyAppMainPanel.h"
#include "edit/MyCategoryEditItemLayout.h"
#include "edit/MyCategoryEditItemLayoutInterface.h"
#include "edit/MyCategoryEditItemQuizLayout.h"
#include "edit/MyEditPictureCommands.h"
#include "learn/MyLearnUtil.h"
#include "prgutil/SpecUtil.h"
#include "stackpanel/MyStackSubPanelState.h"
#include "stackpanel/MyStatefulWidgetTwin.h"
#include "uiutilandroid/ButtonWidget.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/ScrollViewWidget.h"
#include "util/MyColor.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"
#include "util/MyUtilConvert.h"
#include "util/MyUtilString.h"

using namespace Qt::StringLiterals;
using Table = MyCategoryEditDataStore;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

} // namespace

MyCategoryEditNewRowDialog::MyCategoryEditNewRowDialog(Text langEn, Text langHu, const Text &quizFlag,
                                                       MyCategoryEditDataStorePtr table, int64_t rowIndex,
                                                       MyCategoryEditItemLayoutInterface *itemListener, bool focusEn)
    : m_langEn(std::move(langEn)),
      m_langHu(std::move(langHu)),
      m_quiz(MyUtilConvert::stringToBoolean(Value(quizFlag))),
      m_table(std::move(table)),
      m_rowIndex(rowIndex),
      m_itemListener(itemListener),
      m_focusEn(focusEn)
{
    newRowLinearLayout.id = u"newRowLinearLayout"_s;
    scrollView.id = u"scrollView"_s;
    cancelButton.id = u"cancelButton"_s;
    okButton.id = u"okButton"_s;
}

void MyCategoryEditNewRowDialog::initState()
{
    MyUtil::runReportingErrors([this] {
        loadForm();
        show2();
    });
}

void MyCategoryEditNewRowDialog::loadForm()
{
    title = tr(m_rowIndex == -1 ? u"New"_s : u"Modify"_s);
    WidgetState *host = &state();
    if (m_quiz) {
        m_quizForm = std::make_shared<MyCategoryEditItemQuizLayout>(host);
        m_quizForm->myLayoutInit(m_langEn, m_langHu);
        m_quizForm->myValueInit(m_table, m_rowIndex);
    } else {
        m_card = std::make_shared<MyCategoryEditItemLayout>(host);
        m_card->myLayoutInit(true, m_langEn, m_langHu, u"N"_s, m_itemListener, true);
        m_card->myValueInit(m_table, m_rowIndex);
    }
    cancelButton.setText(tr(u"Cancel"_s));
    cancelButton.setOnClickListener([this] { detach(dismiss()); });
    okButton.setText(tr(u"Ok"_s));
    okButton.setOnClickListener([this] { saveRow(); });
}

void MyCategoryEditNewRowDialog::show2()
{
    MyUtil::post([this] {
        if (!m_card)
            return;
        (m_focusEn ? m_card->enSearchWordEditText : m_card->huSearchWordEditText).requestFocus();
        SpecUtil::showKeyboard();
    });
}

// A new row joins the table at the first OK, before the check, and is filled by a later one.
int64_t MyCategoryEditNewRowDialog::rowToFill()
{
    if (m_rowIndex == -1)
        m_rowIndex = m_table->addRowWithNulls();
    return m_rowIndex;
}

void MyCategoryEditNewRowDialog::saveRow()
{
    try {
        if (m_quiz)
            saveQuizRow();
        else
            saveWordRow();
    } catch (...) {
        MyUtil::msgError(std::current_exception());
    }
}

void MyCategoryEditNewRowDialog::saveWordRow()
{
    const int64_t row = rowToFill();
    MyCategoryEditItemLayout &card = *m_card;
    card.rowIndex = row;
    card.enTextChanged();
    card.enTextChanged();
    if (!card.checkCategoryItemWord())
        return;
    m_table->set(row, Table::WORD_CODE, Value(card.WORD_CODE));
    m_table->set(row, Table::WORD1, card.getEn());
    m_table->set(row, Table::WORD2, card.getHu());
    m_table->set(row, Table::IMAGE_TMPFILENAME, Value(card.IMAGE_TMPFILENAME));
    m_table->set(row, Table::IMAGE_TMPDATA, card.IMAGE_TMPDATA ? Value(*card.IMAGE_TMPDATA) : Value());
    m_table->set(row, Table::IMAGE_URL, Value(card.IMAGE_URL));
    m_table->set(row, Table::IMAGE_AUTHOR, Value(card.IMAGE_AUTHOR));
    m_table->set(row, Table::IMAGE_TMP_IS_EDITED, card.IMAGE_TMP_IS_EDITED ? u"Y"_s : u"N"_s);
    m_itemListener->setCategoryItemChanged(true);
    detach(dismiss());
}

void MyCategoryEditNewRowDialog::saveQuizRow()
{
    const int64_t row = rowToFill();
    MyCategoryEditItemQuizLayout &form = *m_quizForm;
    form.rowIndex = row;
    if (!form.checkCategoryItemWord())
        return;
    form.shrink();
    MyQuizXml &quiz = form.myQuizXml;
    for (int slot = 0; slot < MyCategoryEditItemQuizLayout::slotCount; ++slot) {
        const Text tmpFileName = quiz.image_tmpfilename(slot);
        if (MyUtilString::isEmptyText(tmpFileName))
            continue;
        const QString file = MyEditPictureCommands::writePending(*tmpFileName, quiz.image_tmpdata(slot).value_or(QByteArray()));
        quiz.setImage(slot, std::nullopt, std::nullopt, file, quiz.image_author(slot));
        form.myImageInit(slot);
    }
    form.setStateAnswers();
    // The item keeps its own quiz code, and with it its learning state and the games that name it.
    const Text code = m_table->text(row, Table::WORD_CODE);
    m_table->set(row, Table::WORD_CODE, MyLearnUtil::isCustomGeneratedQuizCode(code) ? Value(code) : Value());
    m_table->set(row, Table::WORD1, form.getEn());
    m_table->set(row, Table::WORD2, form.getHu());
    m_table->set(row, Table::IMAGE_TMPFILENAME, Value(quiz.image_tmpfilename(0)));
    const auto bytes = quiz.image_tmpdata(0);
    m_table->set(row, Table::IMAGE_TMPDATA, bytes ? Value(*bytes) : Value());
    m_table->set(row, Table::IMAGE_URL, Value(quiz.image_url(0)));
    m_table->set(row, Table::IMAGE_AUTHOR, Value(quiz.image_author(0)));
    m_table->set(row, Table::QUIZ_XML, form.getQuizXml());
    m_itemListener->setCategoryItemChanged(true);
    detach(dismiss());
}

Twin MyCategoryEditNewRowDialog::build(WidgetState &state)
{
    const QColor barColor = myAppMainPanel ? myAppMainPanel->actionBarColor : MyColor::MyBlue3;
    MyStatefulWidget *part = m_quizForm ? static_cast<MyStatefulWidget *>(m_quizForm.get()) : m_card.get();
    if (part && !part->state)
        part->createState();
    const Twin form = part ? Twin(MyStatefulWidgetTwin(&state, *part).layout_width(View::MATCH_PARENT)) : Twin();
    const auto button = [&state](Button &model, const QString &id, const QString &style) {
        return ButtonWidget(&state)
            .button(model)
            .id(id)
            .buttonStyle(style)
            .color(0xFFFFFFFFu)
            .fontSize(18)
            .layout_width(160)
            .layout_marginLeft(8)
            .layout_marginRight(8);
    };
    std::vector<Twin> formChildren;
    if (form)
        formChildren.push_back(form);
    return LinearLayoutWidget(&state)
        .isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .layout_height(View::MATCH_PARENT)
        .backgroundColor(MyColor::MyWhite3.rgba())
        .children({m_topBar.build(this->state(), title, barColor),
                   ScrollViewWidget({LinearLayoutWidget(&state)
                                         .linearLayout(newRowLinearLayout)
                                         .isColumn(true)
                                         .layout_width(View::MATCH_PARENT)
                                         .layout_marginTop(10)
                                         .layout_marginLeft(10)
                                         .layout_marginRight(10)
                                         .gravity(u"center_horizontal"_s)
                                         .children(std::move(formChildren))},
                                    &state)
                       .scrollView(scrollView)
                       .layout_width(View::MATCH_PARENT)
                       .layout_height(View::MATCH_PARENT),
                   LinearLayoutWidget(&state)
                       .id(u"buttonsLinearLayout"_s)
                       .isColumn(false)
                       .layout_width(View::MATCH_PARENT)
                       .layout_marginTop(10)
                       .layout_marginBottom(15)
                       .gravity(u"center_horizontal"_s)
                       .children({button(cancelButton, u"cancelButton"_s, u"gray"_s),
                                  button(okButton, u"okButton"_s, u"blue"_s)})});
}
