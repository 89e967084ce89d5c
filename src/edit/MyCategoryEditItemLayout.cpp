#include "edit/MyCategoryEditItemLayout.h"

#include "db/MySysDataDbSQL.h"
#include "db/MyWordData.h"
#include "downloadimage/MyImageDownload.h"
#include "downloadimage/MyImageSearchSubPanelDialog.h"
#include "edit/MyCategoryEditItemLayoutInterface.h"
#include "edit/MyCategoryEditItemLayout_MyImageSearchSelectDialogInterface.h"
#include "edit/MyCategoryEditNewRowDialog.h"
#include "edit/MyEditPictureCommands.h"
#include "learn/MyLearnUtil.h"
#include "mp3/MyPlayMp3.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyDbUtil.h"
#include "prgutil/SpecUtil.h"
#include "stackpanel/MyStatefulWidgetState.h"
#include "uiutil/MyAlert.h"
#include "uiutilandroid/EditTextWidget.h"
#include "uiutilandroid/ImageButtonWidget.h"
#include "uiutilandroid/ImageViewWidget.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyColor.h"
#include "util/MyUtil.h"
#include "util/MyUtilConvert.h"
#include "util/MyUtilString.h"

using namespace Qt::StringLiterals;
using Table = MyCategoryEditDataStore;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

MySysDataDbSQL &db() { return AppUtil::getSysDataDb(); }

constexpr QRgb listTextColor = 0xFF676767u;

// The badge of the installed word-list module a word comes from.
QString badgeOf(const std::optional<QString> &moduleCode)
{
    static const std::pair<const char16_t *, const char16_t *> badges[] = {
        {u"A1", u"image_a1"}, {u"A2", u"image_a2"}, {u"B1", u"image_b1"},
        {u"B2", u"image_b2"}, {u"TOUR", u"image_tour"}, {u"ECON", u"image_econ"},
    };
    if (!moduleCode || !MyDbUtil::getWordDb(moduleCode))
        return u"icon_empty"_s;
    for (const auto &[code, badge] : badges)
        if (*moduleCode == QStringView(code))
            return QString::fromUtf16(badge);
    return u"image_custom"_s;
}

} // namespace

MyCategoryEditItemLayout::MyCategoryEditItemLayout(WidgetState *hostState) : m_hostState(hostState)
{
    mainLayout.id = u"categoryItemMainLayout"_s;
    enSearchWordEditText.id = u"enSearchWordEditText"_s;
    huSearchWordEditText.id = u"huSearchWordEditText"_s;
    enSearchWordFlagImageButton.id = u"enSearchWordFlagImageButton"_s;
    huSearchWordFlagImageButton.id = u"huSearchWordFlagImageButton"_s;
    searchModuleImageView.id = u"searchModuleImageView"_s;
    searchKnownImageView.id = u"searchKnownImageView"_s;
    imageLinearLayout.id = u"imageLinearLayout"_s;
    imageImageView.id = u"imageImageView"_s;
    subcategoryTextView.id = u"subcategoryTextView"_s;
}

void MyCategoryEditItemLayout::myLayoutInit(bool inDialog, const Text &langEn, const Text &langHu,
                                            const Text &quizFlag, MyCategoryEditItemLayoutInterface *itemListener,
                                            bool editMode)
{
    m_itemListener = itemListener;
    m_inDialog = inDialog;
    m_langEn = langEn;
    m_langHu = langHu;
    m_quizFlag = quizFlag;
    m_editMode = editMode;
    const bool quiz = MyUtilConvert::stringToBoolean(Value(quizFlag));
    if (!editMode) {
        outerLayout.onLongClickListener = [this] { MyUtil::runReportingErrors([this] { layoutOperationChooser(); }); };
        for (MyCategorySearchEditText *field : {&enSearchWordEditText, &huSearchWordEditText}) {
            field->textColor = listTextColor;
            field->setFocusable(false);
        }
        enSearchWordEditText.setOnClickListener([this] { openDialog(true); });
        huSearchWordEditText.setOnClickListener([this] { openDialog(false); });
        imageImageView.setOnClickListener([this] { openDialog(true); });
        enSearchWordEditText.hint = quiz ? tr(u"Question"_s) : tr(u"Word_to_study"_s);
        huSearchWordEditText.hint = quiz ? tr(u"Answer"_s) : tr(u"Translation"_s) + u"/"_s + tr(u"Description"_s);
    } else {
        for (MyCategorySearchEditText *field : {&enSearchWordEditText, &huSearchWordEditText})
            field->onTextChangedListener = [this] { MyUtil::runReportingErrors([this] { enTextChanged(); }); };
        imageImageView.setOnClickListener(
            [this] { MyUtil::runReportingErrors([this] { operation_SELECT_IMAGE_CHOOSER(); }); });
    }
    enSearchWordFlagImageButton.setOnClickListener([this] { MyUtil::runReportingErrors([this] { playWord(true); }); });
    huSearchWordFlagImageButton.setOnClickListener([this] { MyUtil::runReportingErrors([this] { playWord(false); }); });
    const int64_t flags = quiz ? View::GONE : View::VISIBLE;
    enSearchWordFlagImageButton.setVisibility(flags);
    huSearchWordFlagImageButton.setVisibility(flags);
}

void MyCategoryEditItemLayout::openDialog(bool focusEn)
{
    MyUtil::runReportingErrors([&] {
        SpecUtil::showCustomPanel(std::make_shared<MyCategoryEditNewRowDialog>(
            m_langEn, m_langHu, m_quizFlag, m_table, rowIndex, m_itemListener, focusEn));
    });
}

void MyCategoryEditItemLayout::myValueInit(MyCategoryEditDataStorePtr table, int64_t rowNumber)
{
    m_table = std::move(table);
    rowIndex = rowNumber;
    WORD_CODE = SUBCATEGORY_CODE = IMAGE_TMPFILENAME = IMAGE_URL = IMAGE_AUTHOR = std::nullopt;
    IMAGE_TMPDATA = std::nullopt;
    IMAGE_TMP_IS_EDITED = false;
    Text word1, word2;
    if (rowNumber >= 0) {
        const Table &t = *m_table;
        WORD_CODE = t.text(rowNumber, Table::WORD_CODE);
        word1 = t.text(rowNumber, Table::WORD1);
        word2 = t.text(rowNumber, Table::WORD2);
        SUBCATEGORY_CODE = t.text(rowNumber, Table::SUBCATEGORY_CODE);
        IMAGE_TMPFILENAME = t.text(rowNumber, Table::IMAGE_TMPFILENAME);
        IMAGE_TMPDATA = t.bytes(rowNumber, Table::IMAGE_TMPDATA);
        IMAGE_URL = t.text(rowNumber, Table::IMAGE_URL);
        IMAGE_AUTHOR = t.text(rowNumber, Table::IMAGE_AUTHOR);
        IMAGE_TMP_IS_EDITED = MyUtilConvert::stringToBoolean(t.value(rowNumber, Table::IMAGE_TMP_IS_EDITED));
    }
    mainLayout.layout_width = 550;
    enSearchWordFlagImageButton.setImageResource(AppUtil::getEnFlagImageResource(m_langEn));
    huSearchWordFlagImageButton.setImageResource(AppUtil::getHuFlagImageResource(m_langHu));
    m_myWordData = std::make_shared<MyWordData>(WORD_CODE);
    m_myWordData->initTextWord();
    // A module word's texts are not kept in the table: the row shows the module's.
    if (MyUtilString::isEmptyText(word1) && MyUtilString::isEmptyText(word2)) {
        word1 = m_myWordData->enWord;
        word2 = m_myWordData->huWord;
    }
    enSearchWordEditText.setText(word1.value_or(QString()));
    huSearchWordEditText.setText(word2.value_or(QString()));
    myValueInit2();
}

bool MyCategoryEditItemLayout::isModuleWord() const { return MyLearnUtil::isNumericWordCode(Value(WORD_CODE)); }

void MyCategoryEditItemLayout::myValueInit2()
{
    const auto moduleCode = MyLearnUtil::getDbFileWordModuleCode(WORD_CODE, false);
    searchModuleImageView.image = SpecUtil::getAssetImage(badgeOf(moduleCode));
    const bool known = !MyUtilString::isEmptyText(WORD_CODE) && db().isLearnWordKnown(WORD_CODE);
    if (known)
        searchKnownImageView.image = AppUIUtil::getKnownCheckedImageId(db().getLearnWordCheckedCount(WORD_CODE));
    searchKnownImageView.setVisibility(known ? View::VISIBLE : View::GONE);
    myImageInit();
    subcategoryTextView.setVisibility(MyUtilString::isEmptyText(SUBCATEGORY_CODE) ? View::GONE : View::VISIBLE);
    subcategoryTextView.setText(SUBCATEGORY_CODE.value_or(QString()));
}

void MyCategoryEditItemLayout::myImageInit()
{
    imageLinearLayout.setVisibility(View::VISIBLE);
    if (IMAGE_TMPDATA) {
        imageImageView.image = SpecUtil::convertByteArrayToImageProvider(*IMAGE_TMPDATA);
        return;
    }
    if (!MyUtilString::isEmptyText(IMAGE_URL)) {
        MyEditPictureCommands::showReference(imageImageView, IMAGE_URL, m_hostState);
        return;
    }
    m_myWordData->initImg();
    if (!m_myWordData->hasImage(0) || IMAGE_TMP_IS_EDITED) {
        if (isModuleWord())
            imageLinearLayout.setVisibility(View::GONE);
        else
            imageImageView.image = SpecUtil::getAssetImage(u"icon_newimage"_s);
        return;
    }
    const Value picture = m_myWordData->getImage(0);
    if (picture.kind() == Value::Kind::Bytes)
        imageImageView.image = SpecUtil::convertByteArrayToImageProvider(picture.toBytes());
    else
        MyEditPictureCommands::showReference(imageImageView, picture.toString(), m_hostState);
}

void MyCategoryEditItemLayout::enTextChanged()
{
    WORD_CODE = MyLearnUtil::getMatchingWordCode(getEn(), getHu());
    myValueInit2();
    rebuild();
}

void MyCategoryEditItemLayout::rebuild()
{
    if (state)
        state->setState();
}

QString MyCategoryEditItemLayout::speechLanguage(bool englishSide) const
{
    const Text &code = englishSide ? m_langEn : m_langHu;
    return MyUtilString::isEmptyText(code) ? (englishSide ? u"en"_s : u"hu"_s) : *code;
}

void MyCategoryEditItemLayout::playWord(bool englishSide)
{
    if (!m_itemListener)
        return;
    const auto player = m_itemListener->getPlayMp3();
    if (!player)
        return;
    if (MyUtilString::isEmptyText(WORD_CODE) || !db().isLearnWordExists(WORD_CODE)) {
        speakTypedText(englishSide);
        MyUtil::myToast(tr(u"Speech_generator"_s));
        return;
    }
    auto word = std::make_shared<MyWordData>(WORD_CODE);
    word->initFull();
    word->initForSpeach();
    bool speaks = false;
    if (englishSide) {
        speaks = !word->enWordMp3;
        MyLearnUtil::operation_PLAY_EN_WORD(speechLanguage(true), *player, word, false);
    } else {
        for (qsizetype i = 0; word->huWordV && i < word->huWordV->size(); ++i) {
            const auto &voices = word->huWordMp3V;
            speaks = speaks || !voices || voices->size() <= i || voices->elementAt(i).kind() != Value::Kind::Bytes;
        }
        MyLearnUtil::operation_PLAY_HU_WORDS(speechLanguage(false), *player, word);
    }
    if (speaks)
        MyUtil::myToast(tr(u"Speech_generator"_s));
}

// Texts that are no stored word are spoken by the speech engine, after what is queued already.
void MyCategoryEditItemLayout::speakTypedText(bool englishSide)
{
    const auto player = m_itemListener->getPlayMp3();
    const QString prefix = MyLearnUtil::getSpeakStr(speechLanguage(englishSide));
    const QString text = englishSide ? getEn() : getHu();
    if (text.isEmpty())
        return;
    if (englishSide)
        player->operationV.add(prefix + text);
    else
        for (const QString &meaning : MyWordData::tokenizeNumberedText(text, true))
            player->operationV.add(prefix + meaning);
    player->startAndPlayNext();
}

QString MyCategoryEditItemLayout::getEn() const { return MyUtilString::trim(enSearchWordEditText.getText()); }

QString MyCategoryEditItemLayout::getHu() const { return MyUtilString::trim(huSearchWordEditText.getText()); }

bool MyCategoryEditItemLayout::checkCategoryItemWord()
{
    const QString en = getEn();
    const QString hu = getHu();
    const auto refuse = [](MyCategorySearchEditText &field, const QString &message) {
        MyUtil::msgError2(message);
        field.requestFocus();
        return false;
    };
    if (en.isEmpty() && hu.isEmpty())
        return true;
    if (en.isEmpty())
        return refuse(enSearchWordEditText, tr(u"You_must_fill_in_this_field_"_s));
    if (hu.isEmpty())
        return refuse(huSearchWordEditText, tr(u"You_must_fill_in_this_field_"_s));
    if (isModuleWord())
        return true;
    // Own words carry one plain text per side; numbered meanings come only from modules.
    const auto numbered = [](const QString &text) {
        return text.startsWith(u"1."_s) || MyWordData::tokenizeNumberedText(text, false).size() > 1;
    };
    const QString syntax = tr(u"Syntax_error"_s) + u": '1.'"_s;
    if (numbered(en))
        return refuse(enSearchWordEditText, syntax);
    if (numbered(hu))
        return refuse(huSearchWordEditText, syntax);
    return true;
}

void MyCategoryEditItemLayout::layoutOperationChooser()
{
    MyAlert alert(tr(u"Please_select_an_operation"_s));
    if (m_itemListener)
        alert.addButtonWithImage(tr(u"Delete"_s), [listener = m_itemListener, row = rowIndex] {
            listener->deleteEditItemLayout(row);
        });
    if (!MyUtilString::isEmptyText(WORD_CODE) && db().isLearnWordExists(WORD_CODE))
        alert.addButtonWithImage(tr(u"Add_to_your_own_word_list"_s),
                                 [code = WORD_CODE] { MyLearnUtil::operation_ADD_TO_LIST(code); });
    alert.addCancelButton();
    alert.show();
}

void MyCategoryEditItemLayout::operation_SELECT_IMAGE_CHOOSER()
{
    if (isModuleWord())
        return;
    MyEditPictureCommands::choose(IMAGE_URL, {[this] { operation_SELECT_IMAGE(); },
                                              [this] { operation_IMAGE_INFORMATION(); },
                                              [this] { operation_DELETE_IMAGE(); }});
}

void MyCategoryEditItemLayout::operation_SELECT_IMAGE()
{
    const auto receiver = std::make_shared<MyCategoryEditItemLayout_MyImageSearchSelectDialogInterface>(
        weak_from_this());
    if (m_inDialog)
        SpecUtil::showCustomPanel(std::make_shared<MyImageSearchSubPanelDialog>(QString(), getEn(), receiver));
    else
        AppUIUtil::openImageSearchSubPanel(getEn(), receiver);
}

void MyCategoryEditItemLayout::operation_IMAGE_INFORMATION()
{
    MyEditPictureCommands::showInformation(IMAGE_URL, IMAGE_AUTHOR);
}

void MyCategoryEditItemLayout::operation_DELETE_IMAGE() { fileChanged({}, {}, {}, {}); }

void MyCategoryEditItemLayout::fileChanged(const Text &tmpFileName, const std::optional<QByteArray> &tmpData,
                                           const Text &imageUrl, const Text &author)
{
    IMAGE_TMPFILENAME = tmpFileName;
    IMAGE_TMPDATA = tmpData;
    IMAGE_URL = imageUrl;
    IMAGE_AUTHOR = author;
    IMAGE_TMP_IS_EDITED = true;
    myValueInit2();
    rebuild();
}

Twin MyCategoryEditItemLayout::build(WidgetState &state)
{
    const auto flagLine = [&state](LinearLayout &line, ImageButton &flag, MyCategorySearchEditText &field) {
        return LinearLayoutWidget(&state)
            .linearLayout(line)
            .isColumn(false)
            .layout_width(View::MATCH_PARENT)
            .children({ImageButtonWidget(&state)
                           .imageButton(flag)
                           .layout_width(32)
                           .layout_height(32)
                           .layout_marginRight(6)
                           .layout_gravity(u"center_vertical"_s),
                       EditTextWidget(field, &state)
                           .fontSize(17)
                           .maxLines(1)
                           .enableSuggestions(false)
                           .layout_width(View::MATCH_PARENT)
                           .layout_gravity(u"center_vertical"_s)});
    };
    const Twin badges = LinearLayoutWidget(&state)
                            .isColumn(true)
                            .layout_marginRight(8)
                            .children({ImageViewWidget(&state)
                                           .imageView(searchModuleImageView)
                                           .image(SpecUtil::getAssetImage(u"image_a1.png"_s))
                                           .fit(ImageViewWidget::Fit::Contain)
                                           .layout_width(32)
                                           .layout_height(32),
                                       ImageViewWidget(&state)
                                           .imageView(searchKnownImageView)
                                           .image(SpecUtil::getAssetImage(u"icon_learn_known.png"_s))
                                           .tint(MyColor::MyGreen3.rgba())
                                           .fit(ImageViewWidget::Fit::Contain)
                                           .layout_width(32)
                                           .layout_height(32)
                                           .layout_marginTop(4)});
    const Twin texts = LinearLayoutWidget(&state)
                           .isColumn(true)
                           .layout_width(View::MATCH_PARENT)
                           .children({TextViewWidget(&state)
                                          .textView(subcategoryTextView)
                                          .text(u"Subcategory"_s)
                                          .fontSize(8)
                                          .gravity(u"right"_s)
                                          .layout_width(View::MATCH_PARENT),
                                      flagLine(enLineLayout, enSearchWordFlagImageButton, enSearchWordEditText),
                                      flagLine(huLineLayout, huSearchWordFlagImageButton, huSearchWordEditText)});
    const Twin picture = LinearLayoutWidget(&state)
                             .linearLayout(imageLinearLayout)
                             .isColumn(true)
                             .layout_marginLeft(8)
                             .layout_gravity(u"center_vertical"_s)
                             .children({ImageViewWidget(&state)
                                            .imageView(imageImageView)
                                            .image(SpecUtil::getAssetImage(u"category_animals.jpg"_s))
                                            .fit(ImageViewWidget::Fit::Contain)
                                            .layout_width(70)
                                            .layout_height(70)});
    return LinearLayoutWidget(&state)
        .linearLayout(outerLayout)
        .isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .gravity(u"center_horizontal"_s)
        .children({LinearLayoutWidget(&state)
                       .linearLayout(mainLayout)
                       .isColumn(false)
                       .layout_width(550)
                       .layout_marginTop(4)
                       .layout_marginBottom(4)
                       .padding(8)
                       .backgroundColor(0xFFFFFFFFu)
                       .roundedCornerRadius(10)
                       .children({badges, texts, picture})});
}
