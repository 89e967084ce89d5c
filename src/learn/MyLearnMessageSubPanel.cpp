#include "learn/MyLearnMessageSubPanel.h"

#include "MyAppMainPanel.h"
#include "downloadimage/MyImageDownload.h"
#include "learn/MyLearnHeaderPicture.h"
#include "uiutilandroid/ImageSource.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/SpecUtil.h"
#include "stackpanel/MyStackSubPanelState.h"
#include "textstyle/MyDocument.h"
#include "uiutilandroid/ButtonWidget.h"
#include "uiutilandroid/ImageViewWidget.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/ScrollViewWidget.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyColor.h"
#include "util/MyHashMap.h"
#include "util/MyUtil.h"
#include "util/MyUtilString.h"

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> textArgument(const MyRouteArguments &arguments, const QString &key)
{
    if (!arguments || !arguments->containsKey(key) || !arguments->get(key).isText())
        return std::nullopt;
    return arguments->get(key).toText();
}

// Markup shows formatted, any other text as it is.
void showText(TextView &view, const std::optional<QString> &text)
{
    if (text && MyUtilString::isHtml(*text))
        view.setTextSpanned(MyDocument::fromHtml(*text));
    else
        view.setText(text);
}

} // namespace

MyLearnMessageSubPanel::MyLearnMessageSubPanel(MyAppMainPanel &mainPanel)
    : MyLearnInterludeSubPanel(mainPanel, MyColor::MyWhite6)
{
    ImageSource::registerAssets();
    imageLinearLayout.id = u"imageLinearLayout"_s;
    imageImageView.id = u"imageImageView"_s;
    titleTextView.id = u"titleTextView"_s;
    descriptionTextView.id = u"descriptionTextView"_s;
    continueButton.id = u"continueButton"_s;
    SpecUtil::setLayoutWidthHeight(imageLinearLayout, 150, 150);
    SpecUtil::setLayoutWidthHeight(imageImageView, 150, 150);
    imageImageView.image = SpecUtil::getAssetImage(u"learnmessage_placeholder.svg"_s);
    titleTextView.setText(u"Title"_s);
    descriptionTextView.setText(u"Message"_s);
}

void MyLearnMessageSubPanel::loadLearnMessageMainLayout()
{
    const MyRouteArguments arguments = state().arguments();
    const auto title = textArgument(arguments, u"title"_s);
    const auto description = textArgument(arguments, u"description"_s);
    const auto imageUrl = textArgument(arguments, u"image_url"_s);
    fillStackSubPanelTitleLayout();

    const QSize size = MyLearnHeaderPicture::size(*this);
    SpecUtil::setLayoutWidthHeight(imageLinearLayout, size.width(), size.height());
    SpecUtil::setLayoutWidthHeight(imageImageView, size.width(), size.height());
    if (imageUrl.value_or(QString()).isEmpty())
        imageLinearLayout.setVisibility(View::GONE);
    else
        MyImageDownload::downloadAndFillImage(&imageImageView, imageUrl, AppUIUtil::getCategoryResId(QString()),
                                              size.width(), size.height(), &state());
    showText(titleTextView, title);
    showText(descriptionTextView, description);
    continueButton.setOnClickListener([this] { close(); });
    state().setState();
}

QCoro::Task<> MyLearnMessageSubPanel::closeSubPanel()
{
    restartChooseScript();
    co_return;
}

Twin MyLearnMessageSubPanel::build(WidgetState &state)
{
    const Twin picture = LinearLayoutWidget(&state)
                             .linearLayout(imageLinearLayout)
                             .isColumn(true)
                             .children({ImageViewWidget(&state).imageView(imageImageView)});
    const Twin column = LinearLayoutWidget(&state)
                            .isColumn(true)
                            .layout_width(View::MATCH_PARENT)
                            .gravity(u"center_horizontal"_s)
                            .children({picture,
                                       TextViewWidget(&state)
                                           .textView(titleTextView)
                                           .fontSize(30)
                                           .fontWeight(QFont::Bold)
                                           .color(MyColor::MyBlack.rgba())
                                           .layout_width(View::MATCH_PARENT)
                                           .gravity(u"center_horizontal"_s)
                                           .layout_marginTop(20)
                                           .layout_marginLeft(20)
                                           .layout_marginRight(20),
                                       TextViewWidget(&state)
                                           .textView(descriptionTextView)
                                           .fontSize(20)
                                           .color(MyColor::MyGray1.rgba())
                                           .layout_width(View::MATCH_PARENT)
                                           .layout_marginTop(15)
                                           .layout_marginLeft(20)
                                           .layout_marginRight(20)
                                           .layout_marginBottom(20)});
    const Twin buttonRow = LinearLayoutWidget(&state)
                               .isColumn(false)
                               .layout_width(View::MATCH_PARENT)
                               .gravity(u"right"_s)
                               .padding(15)
                               .children({ButtonWidget(&state)
                                              .button(continueButton)
                                              .text(MyUtil::fordit2(u"Continue"_s))
                                              .fontWeight(QFont::Bold)
                                              .color(MyColor::MyWhite4.rgba())
                                              .buttonStyle(u"blue"_s)
                                              .minWidth(200)});
    return LinearLayoutWidget(&state)
        .isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .layout_height(View::MATCH_PARENT)
        .backgroundColor(MyColor::MyWhite6.rgba())
        .children({buildTopBar(state), ScrollViewWidget({column}, &state).layout_width(View::MATCH_PARENT).layout_height(View::MATCH_PARENT),
                   buttonRow});
}
