#include "edit/MyCategoryNewQuizStartPageDialog.h"

#include "MyAppMainPanel.h"
#include "uiutilandroid/ImageSource.h"
#include "downloadimage/MyImageDownload.h"
#include "edit/MyCategoryNewQuizStartPageDialogInterface.h"
#include "edit/MyCategoryNewQuizStartPageDialog_MyImageSearchSelectDialogInterface.h"
#include "edit/MyEditDialogLayout.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/SpecUtil.h"
#include "stackpanel/MyStackSubPanelState.h"
#include "uiutil/MyAlert.h"
#include "uiutilandroid/ButtonWidget.h"
#include "uiutilandroid/EditTextWidget.h"
#include "uiutilandroid/ImageViewWidget.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/ScrollViewWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyColor.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"

using namespace Qt::StringLiterals;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

bool isEmpty(const std::optional<QString> &text) { return !text || text->isEmpty(); }

QString mustFill(const QString &key)
{
    return tr(u"You_must_fill_in_this_field_"_s) + u" ("_s + tr(key).remove(u':') + u" )"_s;
}

} // namespace

MyCategoryNewQuizStartPageDialog::MyCategoryNewQuizStartPageDialog(
    std::shared_ptr<MyCategoryNewQuizStartPageDialogInterface> receiver, const MyQuizHeaderXml &startPage)
    : myCategoryNewQuizStartPageDialogInterface(std::move(receiver)), imageTmpFileName(startPage.image_tmpfilename),
      imageTmpData(startPage.image_tmpdata), imageUrl(startPage.image_url), imageAuthor(startPage.image_author)
{
    ImageSource::registerAssets();
    titleEdit.id = u"titleEditText"_s;
    descriptionEdit.id = u"descriptionEditText"_s;
    cancelButton.id = u"cancelButton"_s;
    okButton.id = u"okButton"_s;
    image.id = u"imageImageView"_s;
    imageBlock.id = u"imageLinearLayout"_s;
    imageAddText.id = u"imageAddTextView"_s;
    titleEdit.setText(startPage.title);
    descriptionEdit.setText(startPage.description);
    cancelButton.setText(tr(u"Cancel"_s));
    okButton.setText(tr(u"Ok"_s));
    imageAddText.setText(tr(u"Click_to_add_image"_s));
    cancelButton.setOnClickListener([this] { detach(dismiss()); });
    okButton.setOnClickListener([this] { MyUtil::runReportingErrors([this] { save(); }); });
    imageBlock.setOnClickListener([this] { MyUtil::runReportingErrors([this] { operation_SELECT_IMAGE_CHOOSER(); }); });
}

void MyCategoryNewQuizStartPageDialog::myImageInit()
{
    if (imageTmpData && !imageTmpData->isEmpty()) {
        image.image = SpecUtil::convertByteArrayToImageProvider(*imageTmpData);
        imageAddText.setVisibility(View::GONE);
    } else if (isEmpty(imageUrl)) {
        image.image = SpecUtil::getAssetImage(u"icon_newimage"_s);
        imageAddText.setVisibility(View::VISIBLE);
    } else {
        MyImageDownload::downloadAndFillImage(&image, imageUrl, SpecUtil::getAssetImage(u"icon_newimageerror"_s), 0, 0,
                                              hasState() ? &state() : nullptr);
        imageAddText.setVisibility(View::GONE);
    }
    if (hasState())
        state().setState();
}

void MyCategoryNewQuizStartPageDialog::operation_SELECT_IMAGE_CHOOSER()
{
    if (isEmpty(imageUrl)) {
        operation_SELECT_IMAGE();
        return;
    }
    MyAlert alert(tr(u"Image"_s));
    alert.addButtonWithImage(tr(u"Pick_image"_s).remove(u':') + u" - Pixabay"_s, [this] { operation_SELECT_IMAGE(); });
    alert.addButtonWithImage(tr(u"Information"_s), [this] { operation_IMAGE_INFORMATION(); });
    alert.addButtonWithImage(tr(u"Delete"_s), [this] { operation_DELETE_IMAGE(); });
    alert.addCancelButton();
    alert.show();
}

void MyCategoryNewQuizStartPageDialog::operation_SELECT_IMAGE()
{
    const auto self = std::static_pointer_cast<MyCategoryNewQuizStartPageDialog>(shared_from_this());
    AppUIUtil::openImageSearchSubPanel(
        QString(), std::make_shared<MyCategoryNewQuizStartPageDialog_MyImageSearchSelectDialogInterface>(self));
}

void MyCategoryNewQuizStartPageDialog::operation_DELETE_IMAGE()
{
    imageTmpFileName.reset();
    imageTmpData.reset();
    imageUrl.reset();
    imageAuthor.reset();
    myImageInit();
}

void MyCategoryNewQuizStartPageDialog::operation_IMAGE_INFORMATION()
{
    MyUtil::msgInfo(tr(u"Image"_s), tr(u"Name"_s) + u": "_s + imageUrl.value_or(QString()) + u"\n"_s
                                        + tr(u"Information"_s) + u": "_s + imageAuthor.value_or(QString()) + u"\n"_s);
}

void MyCategoryNewQuizStartPageDialog::imageSelected(const Text &tmpFileName, const std::optional<QByteArray> &tmpData,
                                                     const Text &url, const Text &author)
{
    imageTmpFileName = tmpFileName;
    imageTmpData = tmpData;
    imageUrl = url;
    imageAuthor = author;
    myImageInit();
}

void MyCategoryNewQuizStartPageDialog::save()
{
    const QString title = titleEdit.getText();
    const QString description = descriptionEdit.getText();
    const bool empty = isEmpty(imageTmpFileName) && isEmpty(imageUrl) && title.isEmpty() && description.isEmpty();
    if (!empty && title.isEmpty()) {
        MyUtil::msgError2(mustFill(u"Title"_s));
        return;
    }
    if (!empty && description.isEmpty()) {
        MyUtil::msgError2(mustFill(u"Description"_s));
        return;
    }
    const auto receiver = myCategoryNewQuizStartPageDialogInterface;
    detach(dismiss([receiver, title, description, file = imageTmpFileName, data = imageTmpData, url = imageUrl,
                    author = imageAuthor] {
        if (receiver)
            receiver->quizStartPageChanged(title, description, file, data, url, author);
    }));
}

Twin MyCategoryNewQuizStartPageDialog::build(WidgetState &s)
{
    const QColor barColor = myAppMainPanel ? myAppMainPanel->actionBarColor : MyColor::MyBlue3;
    const auto label = [&s](const QString &key) -> Twin {
        return TextViewWidget(&s).text(tr(key)).fontSize(15).color(MyColor::MyGray1.rgba()).layout_marginTop(12);
    };
    const Twin pictureBlock = LinearLayoutWidget(&s)
                                  .linearLayout(imageBlock)
                                  .isColumn(true)
                                  .layout_width(View::MATCH_PARENT)
                                  .gravity(u"center_horizontal"_s)
                                  .layout_marginTop(10)
                                  .children({ImageViewWidget(&s)
                                                 .imageView(image)
                                                 .fit(ImageViewWidget::Fit::Contain)
                                                 .layout_width(225)
                                                 .layout_height(150),
                                             TextViewWidget(&s)
                                                 .textView(imageAddText)
                                                 .fontSize(14)
                                                 .maxLines(4)
                                                 .color(MyColor::MyGray2.rgba())
                                                 .gravity(u"center_horizontal"_s)});
    const Twin form = ScrollViewWidget({LinearLayoutWidget(&s)
                                            .id(u"newCategoryQuizHeaderLinearLayout"_s)
                                            .isColumn(true)
                                            .layout_width(View::MATCH_PARENT)
                                            .padding(10)
                                            .children({pictureBlock, label(u"Title"_s),
                                                       EditTextWidget(titleEdit, &s).fontSize(16).maxLines(1)
                                                           .layout_width(View::MATCH_PARENT),
                                                       label(u"Description"_s),
                                                       EditTextWidget(descriptionEdit, &s)
                                                           .fontSize(16)
                                                           .maxLines(6)
                                                           .keyboardType(EditText::KeyboardType::Multiline)
                                                           .layout_width(View::MATCH_PARENT)})},
                                       &s)
                           .layout_width(View::MATCH_PARENT)
                           .layout_height(View::MATCH_PARENT);
    return MyEditDialogLayout::page(s, m_topBar.build(state(), tr(u"Start_page"_s), barColor), form, cancelButton, okButton);
}
