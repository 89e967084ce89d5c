#include "search/MySearchAddToCustomCategorySubPanel.h"

#include "MyAppMainPanel.h"
#include "db/MyWordData.h"
#include "downloadimage/MyImageDownload.h"
#include "uiutilandroid/ImageSource.h"
#include "learn/MyCategoryChooserInterface.h"
#include "learn/MyLearnUtil.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/SpecUtil.h"
#include "search/MySearchAddToCustomCategorySubPanel_MyImageSearchSelectDialogInterface.h"
#include "search/MySearchPageLook.h"
#include "stackpanel/MyStackSubPanelState.h"
#include "uiutilandroid/CheckBoxWidget.h"
#include "uiutilandroid/EditTextWidget.h"
#include "uiutilandroid/ImageViewWidget.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/ScrollViewWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/File_.h"
#include "util/MyException.h"
#include "util/MyRunnable.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"
#include "util/MyUtilString.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

constexpr int pictureSide = 150;

} // namespace

MySearchAddToCustomCategorySubPanel::MySearchAddToCustomCategorySubPanel(MyAppMainPanel *mainPanel)
    : m_mainPanel(mainPanel)
{
    ImageSource::registerAssets();
    titleTextView.id = u"titleTextView"_s;
    subtitleTextView.id = u"subtitleTextView"_s;
    for (size_t i = 0; i < huCheckBoxes.size(); ++i)
        huCheckBoxes[i].id = u"hu%1CheckBox"_s.arg(i + 1);
    huEditText.id = u"huEditText"_s;
    cancelButton.id = u"cancelButton"_s;
    okButton.id = u"okButton"_s;
    imageLinearLayout.id = u"imageLinearLayout"_s;
    imageImageView.id = u"imageImageView"_s;
}

void MySearchAddToCustomCategorySubPanel::initState()
{
    const MyRouteArguments arguments = state().arguments();
    if (arguments && arguments->containsKey(u"runAfterOpen"_s))
        MyRunnable::from(arguments->get(u"runAfterOpen"_s))();
}

bool MySearchAddToCustomCategorySubPanel::isModuleWord() const
{
    return wordCode && MyUtilString::isNumberString(*wordCode);
}

void MySearchAddToCustomCategorySubPanel::loadSearchAddToCustomCategorySubPanel(
    std::shared_ptr<MyCategoryChooserInterface> receiver_, const Text &categoryCode_, const Text &wordCode_,
    const Text &word_, const Text &meaning_)
{
    receiver = std::move(receiver_);
    categoryCode = categoryCode_;
    wordCode = wordCode_;
    word = word_;
    meaning = meaning_;
    title = tr(u"Add_to_your_own_word_list"_s);
    fillStackSubPanelTitleLayout();

    titleTextView.setText(word.value_or(QString()));
    subtitleTextView.setText(u"("_s + tr(u"Own_word_list_"_s) + u" "_s
                             + MyLearnUtil::getCategoryName(u"CUSTOM"_s, categoryCode).value_or(QString()) + u")"_s);
    cancelButton.setText(tr(u"Cancel"_s));
    cancelButton.setOnClickListener([this] { MyUtil::runReportingErrors([this] { m_mainPanel->goBack(); }); });
    okButton.setText(tr(u"Save"_s));
    okButton.setOnClickListener([this] { save(); });
    const bool moduleWord = isModuleWord();
    const View::Handler selectImage = [this] { MyUtil::runReportingErrors([this] { operation_SELECT_IMAGE(); }); };
    imageImageView.setOnClickListener(moduleWord ? View::Handler() : selectImage);

    const MyVector<QString> parts = MyWordData::tokenizeNumberedText(meaning, true);
    for (size_t i = 0; i < huCheckBoxes.size(); ++i) {
        CheckBox &box = huCheckBoxes[i];
        box.setChecked(false);
        box.enabled = true;
        if (qsizetype(i) < parts.size()) {
            const QString part = parts.elementAt(qsizetype(i));
            box.setText(part);
            box.setVisibility(View::VISIBLE);
            box.setOnCheckedChangeListener([this, &box, part] { modifyHuText(part, box.isChecked()); });
        } else {
            box.setVisibility(View::GONE);
            box.setOnCheckedChangeListener(nullptr);
        }
    }
    if (moduleWord) {
        for (CheckBox &box : huCheckBoxes) {
            box.setChecked(true);
            box.enabled = false;
        }
        huEditText.setFocusable(false);
        huEditText.setText(MyUtilString::htmlToPlain(meaning.value_or(QString())));
    } else {
        huEditText.setFocusable(true);
        huEditText.setText(QString());
        for (size_t i = 0; i < 2; ++i)
            if (huCheckBoxes[i].onCheckedChangeListener)
                huCheckBoxes[i].performClick();
    }
    myImageInit();
    repaint();
}

MyStackMainPanel *MySearchAddToCustomCategorySubPanel::getStackMainPanel() { return m_mainPanel; }

void MySearchAddToCustomCategorySubPanel::fillStackSubPanelTitleLayout()
{
    MySearchPageLook::fillTitleLayout(m_mainPanel, *this, title);
}

QString MySearchAddToCustomCategorySubPanel::modifiedHuText(const QString &text, const QString &meaning, bool ticked)
{
    QString current = MyUtilString::trim(text);
    if (ticked) {
        if (!current.isEmpty() && !current.endsWith(u','))
            current += u", "_s;
        return MyUtilString::trim(current + meaning);
    }
    // Only whole items go: a meaning that is a part of another item ("X" in "Xz") stays.
    const QString wanted = MyUtilString::trim(meaning);
    const QStringList items = current.split(u',');
    QStringList kept;
    for (const QString &item : items)
        if (MyUtilString::trim(item) != wanted)
            kept += MyUtilString::trim(item);
    if (kept.size() == items.size())
        return current;
    kept.removeAll(QString());
    return kept.join(u", "_s);
}

void MySearchAddToCustomCategorySubPanel::modifyHuText(const QString &meaning_, bool ticked)
{
    huEditText.setText(modifiedHuText(huEditText.getText(), meaning_, ticked));
    repaint();
}

void MySearchAddToCustomCategorySubPanel::myImageInit()
{
    imageLinearLayout.setVisibility(View::VISIBLE);
    WidgetState *widgetState = hasState() ? &state() : nullptr;
    if (isModuleWord()) {
        MyWordData record(wordCode);
        record.initImg();
        if (record.hasImage(0))
            MyImageDownload::displayImageFromWorddata(record, 0, &imageImageView, widgetState);
        else
            imageLinearLayout.setVisibility(View::GONE);
    } else if (tmpData) {
        imageImageView.image = SpecUtil::convertByteArrayToImageProvider(*tmpData);
    } else if (!imageUrl || imageUrl->isEmpty()) {
        imageImageView.image = SpecUtil::getAssetImage(u"icon_newimage"_s);
    } else {
        MyImageDownload::downloadAndFillImage(&imageImageView, imageUrl,
                                              SpecUtil::getAssetImage(u"icon_newimageerror"_s), pictureSide,
                                              pictureSide, widgetState);
    }
    repaint();
}

void MySearchAddToCustomCategorySubPanel::operation_SELECT_IMAGE()
{
    const auto self = std::static_pointer_cast<MySearchAddToCustomCategorySubPanel>(shared_from_this());
    AppUIUtil::openImageSearchSubPanel(
        word.value_or(QString()),
        std::make_shared<MySearchAddToCustomCategorySubPanel_MyImageSearchSelectDialogInterface>(self));
}

void MySearchAddToCustomCategorySubPanel::fileChanged(const QString &fileName, const QByteArray &bytes,
                                                      const QString &webAddress, const Text &author)
{
    tmpFileName = fileName;
    tmpData = bytes;
    imageUrl = webAddress;
    imageAuthor = author;
    myImageInit();
}

bool MySearchAddToCustomCategorySubPanel::storePendingPicture(QString &path)
{
    const auto file = MyImageDownload::getImageFileName(tmpFileName, true);
    if (!file)
        throw MyFileSystemError(u"The picture's name is not a plain file name: "_s + *tmpFileName);
    path = *file;
    const QByteArray shrunk = SpecUtil::convertBigImage(*tmpData);
    const bool existed = File_::existsCompat(path);
    File_::mkdirs(QFileInfo(path).absolutePath());
    MyUtil::saveToFile(shrunk, path);
    return !existed;
}

void MySearchAddToCustomCategorySubPanel::save()
{
    try {
        if (huEditText.getText().isEmpty()) {
            huEditText.requestFocus();
            MyUtil::msgError2(tr(u"You_must_fill_in_this_field_"_s));
            return;
        }
        if (receiver) {
            const Text huText = isModuleWord() ? meaning : Text(huEditText.getText());
            Text reference = imageUrl;
            QString written;
            bool newFile = false;
            if (tmpFileName && tmpData) {
                newFile = storePendingPicture(written);
                reference = tmpFileName;
            }
            try {
                receiver->categoryChooserInterface(categoryCode, MyLearnUtil::getCategoryName(u"CUSTOM"_s, categoryCode),
                                                   wordCode, word, huText, reference, imageAuthor, Value());
            } catch (...) {
                // Nothing refers to a picture written for a word that was not added; one that was
                // there before may belong to another own word.
                if (newFile)
                    File_::deleteCompat(written);
                throw;
            }
            meaning = huText;
            imageUrl = reference;
            tmpFileName.reset();
            tmpData.reset();
        }
        m_mainPanel->goBack();
    } catch (...) {
        MyUtil::msgError(std::current_exception());
    }
}

void MySearchAddToCustomCategorySubPanel::repaint()
{
    if (hasState())
        state().setState();
}

Twin MySearchAddToCustomCategorySubPanel::build(WidgetState &widgetState)
{
    std::vector<Twin> boxes;
    for (CheckBox &box : huCheckBoxes)
        boxes.push_back(
            CheckBoxWidget(box, &widgetState).fontSize(19).layout_width(View::MATCH_PARENT).layout_marginTop(4));
    const Twin meaningsAndPicture =
        LinearLayoutWidget(&widgetState)
            .isColumn(false)
            .layout_width(View::MATCH_PARENT)
            .layout_marginTop(10)
            .children({LinearLayoutWidget(&widgetState).isColumn(true).layout_width(View::MATCH_PARENT).children(boxes),
                       LinearLayoutWidget(&widgetState)
                           .linearLayout(imageLinearLayout)
                           .isColumn(true)
                           .layout_marginLeft(10)
                           .children({ImageViewWidget(&widgetState)
                                          .imageView(imageImageView)
                                          .fit(ImageViewWidget::Fit::Contain)
                                          .layout_width(pictureSide)
                                          .layout_height(pictureSide)})});
    const Twin scrolled =
        ScrollViewWidget({LinearLayoutWidget(&widgetState)
                              .isColumn(true)
                              .layout_width(View::MATCH_PARENT)
                              .padding(10)
                              .children({TextViewWidget(&widgetState)
                                             .textView(subtitleTextView)
                                             .fontSize(14)
                                             .fontWeight(QFont::Bold)
                                             .layout_width(View::MATCH_PARENT),
                                         TextViewWidget(&widgetState)
                                             .textView(titleTextView)
                                             .fontSize(27)
                                             .fontWeight(QFont::Bold)
                                             .layout_width(View::MATCH_PARENT)
                                             .layout_marginTop(6),
                                         meaningsAndPicture,
                                         EditTextWidget(huEditText, &widgetState)
                                             .fontSize(19)
                                             .maxLines(1)
                                             .enableSuggestions(false)
                                             .layout_width(View::MATCH_PARENT)})},
                         &widgetState)
            .layout_width(View::MATCH_PARENT)
            .layout_height(View::MATCH_PARENT);
    const Twin buttons = LinearLayoutWidget(&widgetState)
                             .isColumn(false)
                             .layout_width(View::MATCH_PARENT)
                             .layout_marginTop(10)
                             .layout_marginBottom(15)
                             .children(MySearchPageLook::bottomButtons(widgetState, cancelButton, okButton));
    return LinearLayoutWidget(&widgetState)
        .isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .layout_height(View::MATCH_PARENT)
        .children({MySearchPageLook::topBar(m_topBar, *this, m_mainPanel, widgetState, title),
                   LinearLayoutWidget(&widgetState)
                       .isColumn(true)
                       .layout_width(View::MATCH_PARENT)
                       .layout_height(View::MATCH_PARENT)
                       .gravity(u"center_horizontal"_s)
                       .children({LinearLayoutWidget(&widgetState)
                                      .isColumn(true)
                                      .layout_width(550)
                                      .layout_height(View::MATCH_PARENT)
                                      .children({scrolled, buttons})})});
}
