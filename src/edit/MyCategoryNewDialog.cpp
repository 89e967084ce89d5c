#include "edit/MyCategoryNewDialog.h"

#include "MyAppMainPanel.h"
#include "db/MySysDataDbSQL.h"
#include "downloadimage/MyImageDownload.h"
#include "edit/ChooseQuizStartPage_MyCategoryNewQuizStartPageDialogInterface.h"
#include "edit/MyCategoryNewDialogInterface.h"
#include "edit/MyEditDialogLayout.h"
#include "edit/MyCategoryNewQuizStartPageDialog.h"
#include "learn/MyLearnUtil.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyLanguageUtil.h"
#include "prgutil/SpecUtil.h"
#include "stackpanel/MyStackSubPanelState.h"
#include "uiutil/MyAlert.h"
#include "uiutilandroid/ButtonWidget.h"
#include "uiutilandroid/ComboBoxWidget.h"
#include "uiutilandroid/EditTextWidget.h"
#include "uiutilandroid/ImageViewWidget.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/RadioButtonWidget.h"
#include "uiutilandroid/ScrollViewWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/Date.h"
#include "util/MyCodeString.h"
#include "util/MyColor.h"
#include "util/MyDataStore.h"
#include "util/MyException.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"
#include "util/MyUtilConvert.h"
#include "util/MyUtilDate.h"
#include "util/MyUtilFile.h"
#include "util/MyUtilString.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

MySysDataDbSQL &db() { return AppUtil::getSysDataDb(); }

const QString custom = u"CUSTOM"_s;

QString notSpecified() { return u"("_s + tr(u"Not_specified"_s) + u")"_s; }

const std::pair<const char16_t *, const char16_t *> difficulties[] = {
    {u"10", u"Very_easy"}, {u"20", u"Easy"}, {u"30", u"Medium"}, {u"40", u"Hard"}, {u"50", u"Very_hard"}};

const std::pair<const char16_t *, const char16_t *> primaryTags[] = {
    {u"MATHEMATICS", u"Mathematics"}, {u"PHYSICS", u"Physics"}, {u"CHEMISTRY", u"Chemistry"},
    {u"BIOLOGY", u"Biology"}, {u"SCIENCE", u"Science"}, {u"COMPUTERS", u"Computers"},
    {u"GEOGRAPHY", u"Geography"}, {u"LANGUAGES", u"Languages"}, {u"HISTORY", u"History"},
    {u"SOCIAL STUDIES", u"Social_studies"}, {u"PHYSICAL EDUCATION", u"Physical_education"}, {u"ARTS", u"Arts"},
    {u"FUN", u"Fun"}, {u"DEVELOPMENT", u"Development"}, {u"ARCHITECTURE", u"Architecture"},
    {u"BUSINESS", u"Business"}, {u"DESIGN", u"Design"}, {u"EDUCATION", u"Education"},
    {u"TECHNOLOGY", u"Technology"}, {u"JOURNALISM", u"Journalism"}, {u"PHILOSOPHY", u"Philosophy"},
    {u"RELIGIOUS", u"Religious"}, {u"PSYCHOLOGY", u"Psychology"}, {u"SOCIOLOGY", u"Sociology"},
    {u"MUSIC", u"Music"}, {u"LITERATURE", u"Literature"}, {u"HEALTH", u"Health"}, {u"ETHICS", u"Ethics"},
    {u"LIFE_SKILLS", u"Life_skills"}, {u"OTHER", u"Other"}};

QString mustFill(const QString &what) { return tr(u"You_must_fill_in_this_field_"_s) + what; }

bool isEmpty(const std::optional<QString> &text) { return !text || text->isEmpty(); }

std::optional<QString> nonEmpty(const QString &text) { return text.isEmpty() ? std::nullopt : std::optional(text); }

} // namespace

MyCategoryNewDialog::MyCategoryNewDialog(std::shared_ptr<MyCategoryNewDialogInterface> listener, Text categoryCode)
    : listener(std::move(listener)), categoryCode(std::move(categoryCode))
{
    scrollView.id = u"newCategoryScrollView"_s;
    nameEdit.id = u"newCategoryNameEditText"_s;
    descriptionEdit.id = u"newCategoryDescriptionEditText"_s;
    folderEdit.id = u"newCategoryFolderNameEditText"_s;
    wordListRadio.id = u"newCategoryWordlistRadioButton"_s;
    languageQuizRadio.id = u"newCategoryLanguageQuizRadioButton"_s;
    quizRadio.id = u"newCategoryQuizRadioButton"_s;
    cancelButton.id = u"cancelNewCategoryButton"_s;
    okButton.id = u"okNewCategoryButton"_s;
    langEnRow.id = u"newCategoryLangEnLinearLayout"_s;
    langEnLabel.id = u"newCategoryLangEn1TextView"_s;
    langEnValue.id = u"newCategoryLangEn2TextView"_s;
    langEnFlag.id = u"newCategoryFlagLangEnImageView"_s;
    langHuRow.id = u"newCategoryLangHuLinearLayout"_s;
    langHuLabel.id = u"newCategoryLangHu1TextView"_s;
    langHuValue.id = u"newCategoryLangHu2TextView"_s;
    langHuFlag.id = u"newCategoryFlagLangHuImageView"_s;
    difficultyCombo.id = u"newCategoryDifficultyLlevelMyComboBox"_s;
    primaryTagCombo.id = u"newCategoryPrimaryTagMyComboBox"_s;
    tagsEdit.id = u"newCategoryTagsEditText"_s;
    startPageRow.id = u"newCategoryQuizStartPageLinearLayout"_s;
    startPageText.id = u"newCategoryQuizStartPageTextView"_s;
    RadioButton::setGroup({&wordListRadio, &languageQuizRadio, &quizRadio});
    wordListRadio.setText(tr(u"Word_list"_s));
    languageQuizRadio.setText(tr(u"Language_quiz"_s));
    quizRadio.setText(tr(u"Quiz"_s));
    title = tr(u"New_word_list"_s);
}

void MyCategoryNewDialog::fillCombos()
{
    difficultyCombo.clearItems();
    difficultyCombo.addItem(QString(), notSpecified());
    for (const auto &[code, key] : difficulties)
        difficultyCombo.addItem(QString::fromUtf16(code), tr(QString::fromUtf16(key)));
    difficultyCombo.setSelection(0);

    std::vector<std::pair<QString, QString>> tags;
    for (const auto &[code, key] : primaryTags)
        tags.emplace_back(tr(QString::fromUtf16(key)), QString::fromUtf16(code));
    std::sort(tags.begin(), tags.end());
    primaryTagCombo.clearItems();
    primaryTagCombo.addItem(QString(), notSpecified());
    for (const auto &[text, code] : tags)
        primaryTagCombo.addItem(code, text);
    primaryTagCombo.setSelection(0);
}

void MyCategoryNewDialog::loadForm()
{
    okButton.setOnClickListener([this] { addOrModifyCategory(); });
    cancelButton.setOnClickListener([this] { closeDialog(); });
    langEnRow.setOnClickListener([this] { MyUtil::runReportingErrors([this] { langChooser(true); }); });
    langHuRow.setOnClickListener([this] { MyUtil::runReportingErrors([this] { langChooser(false); }); });
    startPageRow.setOnClickListener([this] { MyUtil::runReportingErrors([this] { chooseQuizStartPage(); }); });

    nameEdit.setText(MyUtilDate::getInstallDateString(Date()));
    wordListRadio.setChecked(true);
    fillCombos();
    initLayout1();
    if (!isEmpty(categoryCode))
        loadStoredList();
    displayLangEn();
    displayLangHu();
    displayStartPage();
    armTagGuard();
    primaryTagCombo.onItemSelectedListener = [this] { onPrimaryTagSelected(); };
}

void MyCategoryNewDialog::loadStoredList()
{
    const auto rows = db().getLearnCategories(custom, categoryCode);
    if (rows->getRowCount() == 0)
        return;
    const auto cell = [&rows](const char *column) { return rows->getStringValueAt(0, QString::fromLatin1(column)); };
    nameEdit.setText(cell("name"));
    descriptionEdit.setText(cell("description"));
    folderEdit.setText(cell("folder_name"));
    lang1 = cell("lang1");
    lang2 = cell("lang2");
    if (const Text difficulty = cell("difficulty"); !isEmpty(difficulty))
        difficultyCombo.setSelectedItem(*difficulty);
    const Text primaryTag = cell("primary_tag");
    if (!isEmpty(primaryTag))
        primaryTagCombo.setSelectedItem(*primaryTag);
    if (const Text tags = cell("tags"); !isEmpty(tags))
        tagsEdit.setText(tags);
    if (MyUtilConvert::stringToBoolean(cell("is_quiz")))
        (primaryTag == u"LANGUAGES"_s ? languageQuizRadio : quizRadio).setChecked(true);
    quizHeader.setQuizHeaderXml(cell("quiz_header_xml"));
}

void MyCategoryNewDialog::armTagGuard()
{
    tagGuard = false;
    const std::weak_ptr<MyStackSubPanel> self = weak_from_this();
    MyUtil::postDelayed([self, this] {
        if (self.lock())
            tagGuard = true;
    }, 1000);
}

void MyCategoryNewDialog::onPrimaryTagSelected()
{
    if (!tagGuard) {
        tagGuard = true;
        return;
    }
    const auto &item = primaryTagCombo.selectedItem;
    if (!item || item->code.toString().isEmpty() || item->code.isNull() || item->text.value_or(QString()).isEmpty())
        return;
    const QString text = *item->text;
    const QString tags = tagsEdit.getText();
    if (tags.toLower().contains(text.toLower()))
        return;
    if (tags.isEmpty() || tags.endsWith(u','))
        tagsEdit.setText(tags + text);
    else
        tagsEdit.setText(tags + u", "_s + text);
}

void MyCategoryNewDialog::initLayout1()
{
    SpecUtil::hideKeyboard();
    scrollView.scrollTo();
    okButton.setText(tr(u"Next"_s));
    cancelButton.setText(tr(u"Cancel"_s));
    page = 1;
    title = pageTitle();
}

QString MyCategoryNewDialog::pageTitle() const
{
    if (!isEmpty(categoryCode))
        return tr(u"Modify_word_list"_s);
    return tr(isQuizKind() ? u"New_quiz"_s : u"New_word_list"_s);
}

void MyCategoryNewDialog::initLayout2()
{
    SpecUtil::hideKeyboard();
    scrollView.scrollTo();
    if (languageQuizRadio.isChecked() && primaryTagCombo.getSelectedItemCode().toString().isEmpty())
        primaryTagCombo.setSelectedItem(u"LANGUAGES"_s);
    if (isEmpty(lang1))
        lang1 = u"en"_s;
    if (isEmpty(lang2))
        lang2 = u"hu"_s;
    okButton.setText(tr(!isEmpty(categoryCode) ? u"Modify"_s : isQuizKind() ? u"New_quiz"_s : u"New_word_list"_s));
    cancelButton.setText(tr(u"Previous"_s));
    page = 2;
    displayLangEn();
    displayLangHu();
    title = pageTitle();
    startPageRow.setVisibility(isQuizKind() ? View::VISIBLE : View::GONE);
    displayStartPage();
    armTagGuard();
}

namespace {

void displayLang(TextView &label, TextView &value, ImageView &flag, const QString &plainLabel, const QString &number,
                 bool quiz, const std::optional<QString> &code)
{
    label.setText(quiz ? tr(u"Language"_s) + u" "_s + number + u".:"_s : plainLabel + u":"_s);
    value.setText(isEmpty(code) ? u"?"_s : MyLanguageUtil::getLangName(*code) + u" ("_s + *code + u")"_s);
    flag.image = AppUtil::getFlagImageResource(code);
}

} // namespace

void MyCategoryNewDialog::displayLangEn()
{
    displayLang(langEnLabel, langEnValue, langEnFlag, tr(u"Word_to_study"_s), u"1"_s, isQuizKind(), lang1);
}

void MyCategoryNewDialog::displayLangHu()
{
    displayLang(langHuLabel, langHuValue, langHuFlag, tr(u"Translation"_s) + u"/"_s + tr(u"Description"_s), u"2"_s,
                isQuizKind(), lang2);
}

void MyCategoryNewDialog::displayStartPage()
{
    startPageText.setText(tr(u"Start_page"_s)
                          + (isEmpty(quizHeader.title) ? u": "_s + tr(u"None"_s) : u" ("_s + *quizHeader.title + u")"_s));
}

void MyCategoryNewDialog::langChooser(bool first)
{
    const std::weak_ptr<MyStackSubPanel> self = weak_from_this();
    const auto pick = [self, this, first](const QString &code) {
        return [self, this, first, code] {
            if (!self.lock())
                return;
            (first ? lang1 : lang2) = code;
            state().setState([this] {
                displayLangEn();
                displayLangHu();
            });
        };
    };
    const auto entry = [](const QString &name, const QString &code) { return name + u" ("_s + code + u")"_s; };
    MyAlert alert(tr(u"Language"_s));
    alert.addButtonWithImage(notSpecified(), pick(QString()));
    if (const QString locale = MyLanguageUtil::getLocaleLanguage(); locale.compare(u"en"_s, Qt::CaseInsensitive) != 0)
        alert.addButtonWithImage(entry(MyLanguageUtil::getLangName(locale), locale), pick(locale));
    alert.addButtonWithImage(entry(MyLanguageUtil::getLangName(u"en"_s), u"en"_s), pick(u"en"_s));
    std::vector<std::pair<QString, QString>> languages;
    const auto table = MyLanguageUtil::getLanguages();
    for (const auto &[code, name] : *table)
        languages.emplace_back(name, code);
    std::sort(languages.begin(), languages.end());
    for (const auto &[name, code] : languages)
        alert.addButtonWithImage(entry(name, code), pick(code));
    alert.addCancelButton();
    alert.show();
}

void MyCategoryNewDialog::chooseQuizStartPage()
{
    const auto self = std::static_pointer_cast<MyCategoryNewDialog>(shared_from_this());
    SpecUtil::showCustomPanel(std::make_shared<MyCategoryNewQuizStartPageDialog>(
        std::make_shared<ChooseQuizStartPage_MyCategoryNewQuizStartPageDialogInterface>(self), quizHeader));
}

void MyCategoryNewDialog::closeDialog()
{
    if (page == 2) {
        initLayout1();
        return;
    }
    detach(dismiss());
}

std::optional<QString> MyCategoryNewDialog::missingField() const
{
    if (isEmpty(lang1))
        return mustFill(u" ("_s + tr(u"Language"_s) + u" )"_s);
    if (!isQuizKind() && isEmpty(lang2))
        return mustFill(u" ("_s + tr(u"Language"_s) + u" 2.)"_s);
    if (nameEdit.getText().isEmpty())
        return mustFill(u" ("_s + tr(u"Name"_s) + u")"_s);
    return std::nullopt;
}

void MyCategoryNewDialog::addOrModifyCategory()
{
    if (page == 1) {
        initLayout2();
        return;
    }
    if (const auto missing = missingField()) {
        MyUtil::msgError2(*missing);
        return;
    }
    try {
        save();
    } catch (...) {
        MyUtil::msgError(std::current_exception());
    }
}

void MyCategoryNewDialog::save()
{
    if (!isEmpty(quizHeader.image_tmpfilename)) {
        const auto file = MyImageDownload::getImageFileName(quizHeader.image_tmpfilename, true);
        if (!file)
            throw MyFileSystemError(u"The picture name is not a plain file name: "_s + *quizHeader.image_tmpfilename);
        MyUtilFile::saveToFile(SpecUtil::convertBigImage(quizHeader.image_tmpdata.value_or(QByteArray())), *file);
        quizHeader.image_url = quizHeader.image_tmpfilename;
        quizHeader.image_tmpfilename.reset();
        quizHeader.image_tmpdata.reset();
    }
    const QString code = getCategoryCode();
    const bool quiz = isQuizKind();
    const QString name = nameEdit.getText();
    // One transaction: a failure leaves the list as it was, never half a header.
    db().runInTransaction([&] {
        db().updateLearnCategoryName(custom, code, name, descriptionEdit.getText());
        db().updateLearnCategoryFolderName(custom, code, MyUtilString::trim(folderEdit.getText()));
        db().updateLearnCategoryLangsAndTags(custom, code, lang1, lang2, quiz ? u"Y"_s : u"N"_s,
                                             quiz ? Text(quizHeader.getQuizHeaderXml()) : Text(),
                                             nonEmpty(difficultyCombo.getSelectedItemCode().toString()),
                                             nonEmpty(primaryTagCombo.getSelectedItemCode().toString()),
                                             tagsEdit.getText());
    });
    const auto receiver = listener;
    detach(dismiss([receiver, code, name] {
        if (receiver)
            receiver->resultOfMyCategoryNewDialogInterface(code, name);
    }));
}

QString MyCategoryNewDialog::getCategoryCode() const
{
    return !isEmpty(categoryCode) ? *categoryCode : MyLearnUtil::getNewCategoryCode();
}

namespace {

Twin fieldLabel(WidgetState &s, const QString &key)
{
    return TextViewWidget(&s).text(tr(key)).fontSize(15).color(MyColor::MyGray1.rgba()).layout_marginTop(12);
}

Twin langRow(WidgetState &s, LinearLayout &row, TextView &label, TextView &value, ImageView &flag)
{
    return LinearLayoutWidget(&s)
        .linearLayout(row)
        .layout_width(View::MATCH_PARENT)
        .gravity(u"center_vertical"_s)
        .paddingTop(8)
        .paddingBottom(8)
        .children({TextViewWidget(&s).textView(label).fontSize(15).color(MyColor::MyGray1.rgba()).layout_marginRight(8),
                   TextViewWidget(&s).textView(value).fontSize(16).fontWeight(QFont::Bold)
                       .color(MyColor::MyBlue3.rgba()).layout_marginRight(8),
                   ImageViewWidget(&s).imageView(flag).fit(ImageViewWidget::Fit::Contain).layout_width(20)
                       .layout_height(20)});
}

} // namespace

Twin MyCategoryNewDialog::page1(WidgetState &s)
{
    const auto field = [&s](EditText &edit) -> Twin {
        return EditTextWidget(edit, &s).fontSize(16).maxLines(1).layout_width(View::MATCH_PARENT);
    };
    const auto radio = [&s](RadioButton &button) -> Twin { return RadioButtonWidget(button, &s).fontSize(16); };
    return LinearLayoutWidget(&s)
        .isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .children({fieldLabel(s, u"Word_list_name_"_s), field(nameEdit), fieldLabel(s, u"Short_description_"_s),
                   field(descriptionEdit), fieldLabel(s, u"Folder_name_"_s), field(folderEdit),
                   LinearLayoutWidget(&s)
                       .isColumn(true)
                       .layout_marginTop(14)
                       .children({radio(wordListRadio), radio(languageQuizRadio), radio(quizRadio)})});
}

Twin MyCategoryNewDialog::page2(WidgetState &s)
{
    return LinearLayoutWidget(&s)
        .isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .children({LinearLayoutWidget(&s)
                       .id(u"newCategoryLangLinearLayout"_s)
                       .isColumn(true)
                       .layout_width(View::MATCH_PARENT)
                       .children({TextViewWidget(&s).text(tr(u"Language"_s)).fontSize(17).fontWeight(QFont::Bold)
                                      .layout_marginTop(10),
                                  langRow(s, langEnRow, langEnLabel, langEnValue, langEnFlag),
                                  langRow(s, langHuRow, langHuLabel, langHuValue, langHuFlag)}),
                   fieldLabel(s, u"Difficulty_level"_s),
                   ComboBoxWidget(difficultyCombo, &s).fontSize(16).layout_width(View::MATCH_PARENT),
                   fieldLabel(s, u"Primary_tag"_s),
                   ComboBoxWidget(primaryTagCombo, &s).fontSize(16).layout_width(View::MATCH_PARENT),
                   fieldLabel(s, u"Tags"_s),
                   EditTextWidget(tagsEdit, &s).fontSize(16).maxLines(1).layout_width(View::MATCH_PARENT),
                   LinearLayoutWidget(&s)
                       .linearLayout(startPageRow)
                       .layout_width(View::MATCH_PARENT)
                       .paddingTop(14)
                       .paddingBottom(8)
                       .children({TextViewWidget(&s).textView(startPageText).fontSize(16)
                                      .color(MyColor::MyBlue3.rgba())})});
}

Twin MyCategoryNewDialog::build(WidgetState &s)
{
    const QColor barColor = myAppMainPanel ? myAppMainPanel->actionBarColor : MyColor::MyBlue3;
    const Twin form = ScrollViewWidget({LinearLayoutWidget(&s)
                                            .id(u"newCategoryLinearLayout"_s)
                                            .isColumn(true)
                                            .layout_width(View::MATCH_PARENT)
                                            .padding(10)
                                            .children({page == 2 ? page2(s) : page1(s)})},
                                       &s)
                           .scrollView(scrollView)
                           .layout_width(View::MATCH_PARENT)
                           .layout_height(View::MATCH_PARENT);
    return MyEditDialogLayout::page(s, m_topBar.build(state(), title, barColor), form, cancelButton, okButton);
}
