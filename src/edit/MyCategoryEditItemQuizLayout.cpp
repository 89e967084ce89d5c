#include "edit/MyCategoryEditItemQuizLayout.h"

#include "downloadimage/MyImageSearchSubPanelDialog.h"
#include "edit/MyCategoryEditItemQuizLayout_MyImageSearchSelectDialogInterface.h"
#include "edit/MyEditPictureCommands.h"
#include "prgutil/AppUtil.h"
#include "prgutil/SpecUtil.h"
#include "stackpanel/MyStatefulWidgetState.h"
#include "stackpanel/MyStatefulWidgetTwin.h"
#include "uiutilandroid/ButtonWidget.h"
#include "uiutilandroid/ComboBoxWidget.h"
#include "uiutilandroid/ImageButtonWidget.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyColor.h"
#include "util/MyUtil.h"
#include "util/MyUtilString.h"

using namespace Qt::StringLiterals;
using Table = MyCategoryEditDataStore;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

constexpr int firstAnswerSlot = 2;
constexpr int lastSlot = MyCategoryEditItemQuizLayout::slotCount - 1;

} // namespace

MyCategoryEditItemQuizLayout::MyCategoryEditItemQuizLayout(WidgetState *hostState) : m_hostState(hostState)
{
    mainLayout.id = u"categoryItemMainLayout"_s;
    timeMyComboBox.id = u"timeMyComboBox"_s;
    questionTypeMyComboBox.id = u"questionTypeMyComboBox"_s;
    wrongAnswersButton.id = u"wrongAnswersButton"_s;
    wrongAnswersTextView.id = u"wrongAnswersTextView"_s;
    addAnswerImageButton.id = u"addAnswerImageButton"_s;
}

Layout_category_edit_item_quiz_subitem &MyCategoryEditItemQuizLayout::subitem(int slot) const
{
    return *m_slots[size_t(slot >= 0 && slot < lastSlot ? slot : lastSlot)];
}

void MyCategoryEditItemQuizLayout::myLayoutInit(const Text &langEn, const Text &langHu)
{
    inDialog = true;
    for (auto &slot : m_slots)
        slot = std::make_unique<Layout_category_edit_item_quiz_subitem>();
    getAnswerSearchWordEditText(0).myInit(tr(u"Question"_s));
    getAnswerSearchWordEditText(1).myInit(tr(u"Good_answer"_s));
    for (int slot = firstAnswerSlot; slot <= lastSlot; ++slot)
        getAnswerSearchWordEditText(slot).myInit(u"("_s + tr(u"Answer"_s) + u" "_s + QString::number(slot) + u")"_s);
    for (int slot = 0; slot <= lastSlot; ++slot) {
        getAnswerSearchWordEditText(slot).inputActionDone();
        ImageButton &flag = getWordFlagImageButton(slot);
        flag.setImageResource(AppUtil::getEnFlagImageResource(slot == 0 ? langEn : langHu));
        flag.setVisibility(View::GONE);
        getGoodAnswerCheckBox(slot).setVisibility(slot == 1 ? View::VISIBLE : View::GONE);
        getDeleteAnswerImageButton(slot).setVisibility(slot >= firstAnswerSlot ? View::VISIBLE : View::GONE);
        getAnswerImageImageView(slot).setOnClickListener(
            [this, slot] { MyUtil::runReportingErrors([this, slot] { operation_SELECT_IMAGE_CHOOSER(slot); }); });
        if (slot >= firstAnswerSlot)
            getDeleteAnswerImageButton(slot).setOnClickListener([this, slot] {
                deleteAnswer(slot);
                setStateAnswers();
            });
    }
    getGoodAnswerCheckBox(1).setChecked(true);
    getGoodAnswerCheckBox(1).enabled = false;
    wrongAnswersButton.setText(tr(u"Enter_the_wrong_answers"_s));
    wrongAnswersButton.setOnClickListener([this] {
        visibleFirst4Answers();
        setStateAnswers();
    });
    addAnswerImageButton.setOnClickListener([this] {
        addAnswer();
        setStateAnswers();
    });
    timeMyComboBox.clearItems();
    timeMyComboBox.addItem(u"0"_s, tr(u"Not_specified"_s));
    for (const int seconds : {5, 10, 15, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 150, 180, 210, 240})
        timeMyComboBox.addItem(QString::number(seconds), QString::number(seconds) + u" "_s + tr(u"_2_secs_"_s));
    timeMyComboBox.setSelectedItem(u"20"_s);
    questionTypeMyComboBox.clearItems();
    questionTypeMyComboBox.addItem(u"Q"_s, tr(u"Language_quiz"_s));
    questionTypeMyComboBox.setSelection(0);
    visibleNotEmptyAnswers();
}

void MyCategoryEditItemQuizLayout::myValueInit(MyCategoryEditDataStorePtr table, int64_t row)
{
    sourceDS = std::move(table);
    rowIndex = row;
    myQuizXml.clear();
    const auto columnsOf = [this](int64_t r) {
        return std::array<Text, 3>{sourceDS->text(r, Table::QUIZ_XML), sourceDS->text(r, Table::WORD1),
                                   sourceDS->text(r, Table::WORD2)};
    };
    if (row >= 0) {
        const auto [xml, word1, word2] = columnsOf(row);
        setQuizXml(xml, word1, word2);
    }
    // When the list's first item has wrong answers, every item opens with room for them.
    if (sourceDS->getRowCount() > 0) {
        const auto [xml, word1, word2] = columnsOf(0);
        MyQuizXml first;
        first.setQuizXml(xml, word1, word2);
        for (int slot = firstAnswerSlot; slot <= lastSlot; ++slot)
            if (!MyUtilString::isEmptyText(first.text(slot)) || hasPicture(first, slot)) {
                visibleFirst4Answers();
                break;
            }
    }
    mainLayout.layout_width = 550;
}

bool MyCategoryEditItemQuizLayout::hasPicture(const MyQuizXml &quiz, int slot)
{
    return !MyUtilString::isEmptyText(quiz.image_url(slot));
}

void MyCategoryEditItemQuizLayout::setQuizXml(const Text &quizXml, const Text &word1, const Text &word2)
{
    myQuizXml.setQuizXml(quizXml, word1, word2);
    if (myQuizXml.time && timeMyComboBox.getArrayAdapterCodePosition(*myQuizXml.time) >= 0)
        timeMyComboBox.setSelectedItem(*myQuizXml.time);
    for (int slot = 0; slot <= lastSlot; ++slot) {
        getAnswerSearchWordEditText(slot).setText(myQuizXml.text(slot).value_or(QString()));
        getGoodAnswerCheckBox(slot).setChecked(myQuizXml.good(slot));
        myImageInit(slot);
    }
    rebuild();
    setStateAnswers();
    visibleNotEmptyAnswers();
}

void MyCategoryEditItemQuizLayout::updateQuiz()
{
    myQuizXml.time = timeMyComboBox.getSelectedItemCode().toString();
    for (int slot = 0; slot <= lastSlot; ++slot) {
        myQuizXml.setText(slot, text(slot));
        myQuizXml.setGood(slot, getGoodAnswerCheckBox(slot).isChecked());
    }
}

QString MyCategoryEditItemQuizLayout::getQuizXml()
{
    updateQuiz();
    return myQuizXml.getQuizXml();
}

QString MyCategoryEditItemQuizLayout::text(int slot) const { return getAnswerSearchWordEditText(slot).getText(); }

bool MyCategoryEditItemQuizLayout::visibleNotEmptyAnswer(int slot)
{
    const bool filled = !text(slot).isEmpty() || hasPicture(myQuizXml, slot);
    subitem(slot).show(filled);
    return filled;
}

void MyCategoryEditItemQuizLayout::visibleNotEmptyAnswers()
{
    bool any = false;
    for (int slot = firstAnswerSlot; slot <= lastSlot; ++slot)
        any = visibleNotEmptyAnswer(slot) || any;
    setAnswersOpen(any);
}

void MyCategoryEditItemQuizLayout::setAnswersOpen(bool open)
{
    wrongAnswersTextView.setText(tr(open ? u"Wrong_answers_"_s : u"Wrong_answers_are_formed_from_other_items_in_the_list"_s));
    wrongAnswersButton.setVisibility(open ? View::GONE : View::VISIBLE);
    addAnswerImageButton.setVisibility(open ? View::VISIBLE : View::GONE);
    rebuild();
}

void MyCategoryEditItemQuizLayout::visibleFirst4Answers()
{
    for (int slot = firstAnswerSlot; slot <= 4; ++slot)
        subitem(slot).show(true);
    setAnswersOpen(true);
}

void MyCategoryEditItemQuizLayout::addAnswer()
{
    for (int slot = firstAnswerSlot; slot <= 4; ++slot)
        if (!subitem(slot).isShown()) {
            subitem(slot).show(true);
            break;
        }
    wrongAnswersButton.setVisibility(View::GONE);
    wrongAnswersTextView.setText(tr(u"Wrong_answers_"_s));
    rebuild();
}

void MyCategoryEditItemQuizLayout::deleteAnswer(int slot)
{
    MyUtil::runReportingErrors([&] {
        for (int p = slot; p < lastSlot; ++p) {
            getAnswerSearchWordEditText(p).setText(text(p + 1));
            getGoodAnswerCheckBox(p).setChecked(getGoodAnswerCheckBox(p + 1).isChecked());
            myQuizXml.setImage(p, myQuizXml.image_tmpfilename(p + 1), myQuizXml.image_tmpdata(p + 1),
                               myQuizXml.image_url(p + 1), myQuizXml.image_author(p + 1));
            myImageInit(p);
        }
        getAnswerSearchWordEditText(lastSlot).setText(QString());
        getGoodAnswerCheckBox(lastSlot).setChecked(false);
        fileChanged(lastSlot, {}, {}, {}, {});
        for (int p = lastSlot; p >= firstAnswerSlot; --p)
            if (subitem(p).isShown()) {
                subitem(p).show(false);
                if (p == firstAnswerSlot)
                    visibleNotEmptyAnswers();
                break;
            }
        rebuild();
        setStateAnswers();
    });
}

void MyCategoryEditItemQuizLayout::shrink()
{
    for (int slot = lastSlot; slot >= firstAnswerSlot; --slot)
        if (text(slot).isEmpty() && !hasPicture(myQuizXml, slot))
            deleteAnswer(slot);
    updateQuiz();
}

bool MyCategoryEditItemQuizLayout::checkCategoryItemWord()
{
    // The quiz text numbers only the filled slots, so an empty question or good answer would
    // read back with the later slots moved up.
    for (const int slot : {0, 1})
        if (text(slot).trimmed().isEmpty() && !hasPicture(myQuizXml, slot)) {
            MyUtil::msgError2(tr(u"You_must_fill_in_this_field_"_s));
            getAnswerSearchWordEditText(slot).requestFocus();
            return false;
        }
    return true;
}

void MyCategoryEditItemQuizLayout::fileChanged(int slot, const Text &tmpFileName, const std::optional<QByteArray> &tmpData,
                                               const Text &imageUrl, const Text &author)
{
    myQuizXml.setImage(slot, tmpFileName, tmpData, imageUrl, author);
    myImageInit(slot);
    rebuild();
    setStateAnswers();
}

void MyCategoryEditItemQuizLayout::myImageInit(int slot)
{
    ImageView &view = getAnswerImageImageView(slot);
    if (const auto bytes = myQuizXml.image_tmpdata(slot))
        view.image = SpecUtil::convertByteArrayToImageProvider(*bytes);
    else if (!hasPicture(myQuizXml, slot))
        view.image = SpecUtil::getAssetImage(u"icon_newimage"_s);
    else
        MyEditPictureCommands::showReference(view, myQuizXml.image_url(slot), m_hostState);
}

void MyCategoryEditItemQuizLayout::setStateAnswers()
{
    for (const auto &slot : m_slots)
        if (slot && slot->state)
            slot->state->setState();
}

void MyCategoryEditItemQuizLayout::rebuild()
{
    if (state)
        state->setState();
}

void MyCategoryEditItemQuizLayout::operation_SELECT_IMAGE_CHOOSER(int slot)
{
    MyEditPictureCommands::choose(myQuizXml.image_url(slot), {[this, slot] { operation_SELECT_IMAGE(slot); },
                                                              [this, slot] { operation_IMAGE_INFORMATION(slot); },
                                                              [this, slot] { operation_DELETE_IMAGE(slot); }});
}

void MyCategoryEditItemQuizLayout::operation_SELECT_IMAGE(int slot)
{
    const QString word = text(slot).contains(u' ') ? QString() : text(slot);
    SpecUtil::showCustomPanel(std::make_shared<MyImageSearchSubPanelDialog>(
        QString(), word,
        std::make_shared<MyCategoryEditItemQuizLayout_MyImageSearchSelectDialogInterface>(weak_from_this(), slot)));
}

void MyCategoryEditItemQuizLayout::operation_IMAGE_INFORMATION(int slot)
{
    MyEditPictureCommands::showInformation(myQuizXml.image_url(slot), myQuizXml.image_author(slot));
}

void MyCategoryEditItemQuizLayout::operation_DELETE_IMAGE(int slot) { fileChanged(slot, {}, {}, {}, {}); }

// A slot spans the form's width, so its text field takes what its buttons leave.
Twin MyCategoryEditItemQuizLayout::slotWidget(int slot, WidgetState &state)
{
    Layout_category_edit_item_quiz_subitem &part = subitem(slot);
    if (!part.state)
        part.createState();
    return MyStatefulWidgetTwin(&state, part).layout_width(View::MATCH_PARENT);
}

Twin MyCategoryEditItemQuizLayout::build(WidgetState &state)
{
    std::vector<Twin> children{
        LinearLayoutWidget(&state)
            .isColumn(false)
            .layout_width(View::MATCH_PARENT)
            .layout_marginBottom(6)
            .children({ComboBoxWidget(questionTypeMyComboBox, &state).layout_width(160).layout_marginRight(10),
                       ComboBoxWidget(timeMyComboBox, &state).layout_width(160)}),
        slotWidget(0, state), slotWidget(1, state),
        LinearLayoutWidget(&state)
            .isColumn(true)
            .layout_width(View::MATCH_PARENT)
            .gravity(u"right"_s)
            .layout_marginTop(6)
            .children({TextViewWidget(&state).textView(wrongAnswersTextView).fontSize(17),
                       ButtonWidget(&state)
                           .button(wrongAnswersButton)
                           .buttonStyle(u"cyan"_s)
                           .color(0xFFFFFFFFu)
                           .fontSize(17)
                           .layout_marginTop(4)})};
    for (int slot = firstAnswerSlot; slot <= lastSlot; ++slot)
        children.push_back(slotWidget(slot, state));
    children.push_back(ImageButtonWidget(&state)
                           .imageButton(addAnswerImageButton)
                           .image(SpecUtil::getAssetImage(u"icon_actionbar_add.png"_s))
                           .tint(MyColor::MyBlue3.rgba())
                           .layout_width(32)
                           .layout_height(32)
                           .layout_marginTop(4));
    return LinearLayoutWidget(&state)
        .isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .gravity(u"center_horizontal"_s)
        .children({LinearLayoutWidget(&state)
                       .linearLayout(mainLayout)
                       .isColumn(true)
                       .layout_width(550)
                       .children(std::move(children))});
}
