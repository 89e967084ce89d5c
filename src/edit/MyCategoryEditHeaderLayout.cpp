#include "edit/MyCategoryEditHeaderLayout.h"

#include "edit/MyCategoryEditHeaderLayoutInterface.h"
#include "edit/MyCategoryEditHeaderLayout_MyImageSearchSelectDialogInterface.h"
#include "edit/MyEditPictureCommands.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/SpecUtil.h"
#include "stackpanel/MyStatefulWidgetState.h"
#include "uiutil/MyAlert.h"
#include "uiutilandroid/ButtonWidget.h"
#include "uiutilandroid/EditTextWidget.h"
#include "uiutilandroid/FrameLayoutWidget.h"
#include "uiutilandroid/ImageViewWidget.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyColor.h"
#include "util/MyUtil.h"
#include "util/MyUtilString.h"

using namespace Qt::StringLiterals;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

constexpr QRgb readOnlyTextColor = 0xFF676767u;

} // namespace

MyCategoryEditHeaderLayout::MyCategoryEditHeaderLayout(WidgetState *hostState) : m_hostState(hostState)
{
    newCategoryNameEditText.id = u"newCategoryNameEditText"_s;
    newCategoryDescriptionEditText.id = u"newCategoryDescriptionEditText"_s;
    newCategoryFolderNameEditText.id = u"newCategoryFolderNameEditText"_s;
    sharedStateButton.id = u"sharedStateButton"_s;
    shareButton.id = u"shareButton"_s;
    imageImageView.id = u"imageImageView"_s;
    imageLinearLayout.id = u"imageLinearLayout"_s;
    imageAddTextView.id = u"imageAddTextView"_s;
    sharedStateButton.setText(tr(u"Not_shared"_s));
    shareButton.setText(tr(u"Share"_s));
}

void MyCategoryEditHeaderLayout::myLayoutInit(MyCategoryEditHeaderLayoutInterface *headerListener, bool editable)
{
    m_headerListener = headerListener;
    m_editable = editable;
    if (editable) {
        newCategoryNameEditText.onTextChangedListener = [this] { MyUtil::runReportingErrors([this] { nameTextChanged(); }); };
        newCategoryDescriptionEditText.onTextChangedListener = [this] {
            MyUtil::runReportingErrors([this] { descriptionTextChanged(); });
        };
        newCategoryFolderNameEditText.onTextChangedListener = [this] {
            MyUtil::runReportingErrors([this] { folderNameTextChanged(); });
        };
    } else {
        for (EditText *field : {&newCategoryNameEditText, &newCategoryDescriptionEditText, &newCategoryFolderNameEditText}) {
            field->setFocusable(false);
            field->textColor = readOnlyTextColor;
        }
    }
    imageImageView.setOnClickListener([this] { MyUtil::runReportingErrors([this] { operation_SELECT_IMAGE_CHOOSER(); }); });
    sharedStateButton.setOnClickListener([this] { MyUtil::runReportingErrors([this] { operation_SHARED_CHOOSER(); }); });
    shareButton.setOnClickListener([this] { MyUtil::runReportingErrors([this] { operation_SHARE(); }); });
}

void MyCategoryEditHeaderLayout::myValueInit()
{
    m_loadingValues = true;
    if (m_headerListener) {
        newCategoryNameEditText.setText(m_headerListener->getCategoryHeaderName().value_or(QString()));
        newCategoryDescriptionEditText.setText(m_headerListener->getCategoryHeaderDescription().value_or(QString()));
        newCategoryFolderNameEditText.setText(m_headerListener->getCategoryHeaderFolderName().value_or(QString()));
    }
    m_loadingValues = false;
    refreshSharedStateButtonText();
    myImageInit();
}

void MyCategoryEditHeaderLayout::nameTextChanged()
{
    if (!m_loadingValues && m_headerListener)
        m_headerListener->setCategoryHeaderNameChanged(newCategoryNameEditText.getText());
}

void MyCategoryEditHeaderLayout::descriptionTextChanged()
{
    if (!m_loadingValues && m_headerListener)
        m_headerListener->setCategoryHeaderDescriptionChanged(newCategoryDescriptionEditText.getText());
}

void MyCategoryEditHeaderLayout::folderNameTextChanged()
{
    if (!m_loadingValues && m_headerListener)
        m_headerListener->setCategoryHeaderFolderNameChanged(newCategoryFolderNameEditText.getText());
}

void MyCategoryEditHeaderLayout::refreshSharedStateButtonText()
{
    const bool shared = m_headerListener && m_headerListener->getSharedState() == u"Y"_s;
    sharedStateButton.setText(tr(shared ? u"Shared"_s : u"Not_shared"_s));
    sharedStateButton.setVisibility(m_editable ? View::VISIBLE : View::GONE);
    shareButton.setVisibility(m_editable && !shared ? View::VISIBLE : View::GONE);
    rebuild();
}

void MyCategoryEditHeaderLayout::operation_SHARE()
{
    if (m_headerListener)
        m_headerListener->setCategorySharedStateChanged(u"Y"_s);
    refreshSharedStateButtonText();
}

void MyCategoryEditHeaderLayout::operation_NOT_SHARE()
{
    if (m_headerListener)
        m_headerListener->setCategorySharedStateChanged(u"N"_s);
    refreshSharedStateButtonText();
}

void MyCategoryEditHeaderLayout::operation_SHARED_CHOOSER()
{
    MyAlert alert(tr(u"Select_"_s));
    alert.addButtonWithImage(tr(u"Not_shared"_s), [this] { operation_NOT_SHARE(); });
    alert.addButtonWithImage(tr(u"Shared"_s), [this] { operation_SHARE(); });
    alert.addCancelButton();
    alert.show();
}

void MyCategoryEditHeaderLayout::myImageInit()
{
    const auto bytes = m_headerListener ? m_headerListener->getCategoryHeaderImageTmpData() : std::nullopt;
    const Text url = m_headerListener ? m_headerListener->getCategoryHeaderImageUrl() : std::nullopt;
    if (bytes) {
        imageImageView.image = SpecUtil::convertByteArrayToImageProvider(*bytes);
        imageAddTextView.setVisibility(View::GONE);
    } else if (MyUtilString::isEmptyText(url)) {
        imageImageView.image = SpecUtil::getAssetImage(u"icon_newimage"_s);
        imageAddTextView.setVisibility(View::VISIBLE);
    } else {
        imageAddTextView.setVisibility(View::GONE);
        MyEditPictureCommands::showReference(imageImageView, url, m_hostState);
    }
    rebuild();
}

void MyCategoryEditHeaderLayout::operation_SELECT_IMAGE_CHOOSER()
{
    MyEditPictureCommands::choose(m_headerListener ? m_headerListener->getCategoryHeaderImageUrl() : std::nullopt,
                                  {[this] { operation_SELECT_IMAGE(); }, [this] { operation_IMAGE_INFORMATION(); },
                                   [this] { operation_DELETE_IMAGE(); }});
}

void MyCategoryEditHeaderLayout::operation_SELECT_IMAGE()
{
    AppUIUtil::openImageSearchSubPanel(QString(),
                                       std::make_shared<MyCategoryEditHeaderLayout_MyImageSearchSelectDialogInterface>(
                                           weak_from_this()));
}

void MyCategoryEditHeaderLayout::operation_IMAGE_INFORMATION()
{
    if (m_headerListener)
        MyEditPictureCommands::showInformation(m_headerListener->getCategoryHeaderImageUrl(),
                                               m_headerListener->getCategoryHeaderImageAuthor());
}

void MyCategoryEditHeaderLayout::operation_DELETE_IMAGE() { fileChanged({}, {}, {}, {}); }

void MyCategoryEditHeaderLayout::fileChanged(const Text &tmpFileName, const std::optional<QByteArray> &tmpData,
                                             const Text &imageUrl, const Text &author)
{
    if (!m_loadingValues && m_headerListener)
        m_headerListener->setCategoryHeaderFileChanged(tmpFileName, tmpData, imageUrl, author);
    myImageInit();
}

void MyCategoryEditHeaderLayout::rebuild()
{
    if (state)
        state->setState();
}

Twin MyCategoryEditHeaderLayout::build(WidgetState &state)
{
    const auto labelled = [&state](const QString &id, const QString &label, EditText &field) {
        return LinearLayoutWidget(&state)
            .isColumn(true)
            .layout_width(View::MATCH_PARENT)
            .layout_marginBottom(6)
            .children({TextViewWidget(&state).id(id).text(label).fontSize(14).layout_width(View::MATCH_PARENT),
                       EditTextWidget(field, &state).fontSize(17).maxLines(1).layout_width(View::MATCH_PARENT)});
    };
    const Twin picture =
        LinearLayoutWidget(&state)
            .linearLayout(imageLinearLayout)
            .isColumn(true)
            .layout_width(View::MATCH_PARENT)
            .gravity(u"center_horizontal"_s)
            .children({FrameLayoutWidget(&state)
                           .layout_height(150)
                           .layout_width(225)
                           .children({ImageViewWidget(&state)
                                          .imageView(imageImageView)
                                          .image(SpecUtil::getAssetImage(u"icon_newimage.png"_s))
                                          .fit(ImageViewWidget::Fit::Contain)
                                          .layout_width(225)
                                          .layout_height(150)
                                          .layout_gravity(u"center"_s),
                                      TextViewWidget(&state)
                                          .textView(imageAddTextView)
                                          .text(tr(u"Click_to_add_image"_s))
                                          .fontSize(14)
                                          .maxLines(4)
                                          .gravity(u"center"_s)
                                          .layout_gravity(u"center"_s)})});
    const auto stateButton = [&state](Button &button, const QString &style, QRgb textColor) {
        return ButtonWidget(&state)
            .button(button)
            .buttonStyle(style)
            .color(textColor)
            .fontSize(17)
            .layout_marginTop(6)
            .layout_gravity(u"center_horizontal"_s);
    };
    return LinearLayoutWidget(&state)
        .isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .gravity(u"center_horizontal"_s)
        .children({LinearLayoutWidget(&state)
                       .isColumn(true)
                       .layout_width(cardWidth)
                       .layout_marginTop(6)
                       .layout_marginBottom(6)
                       .padding(10)
                       .backgroundColor(0xFFFFFFFFu)
                       .roundedCornerRadius(10)
                       .children({labelled(u"newCategoryNameTextView"_s, tr(u"Word_list_name_"_s), newCategoryNameEditText),
                                  labelled(u"newCategoryDescTextView"_s, tr(u"Short_description_"_s),
                                           newCategoryDescriptionEditText),
                                  labelled(u"newCategoryFolderTextView"_s, tr(u"Folder_name_"_s),
                                           newCategoryFolderNameEditText),
                                  picture, stateButton(sharedStateButton, u"lightgray"_s, MyColor::MyGray1.rgba()),
                                  stateButton(shareButton, u"gray"_s, 0xFFFFFFFFu)})});
}
