#include "downloadimage/MyImageSearchSelectDialog.h"

#include "MyAppMainPanel.h"
#include "downloadimage/MyImageSearchSelectDialogInterface.h"
#include "downloadimage/PictureSearchAssets.h"
#include "downloadshared/MySearchSharedThread.h"
#include "prgutil/SpecUtil.h"
#include "search/MySearchPageLook.h"
#include "stackpanel/MyStackSubPanelState.h"
#include "uiutilandroid/ImageViewWidget.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/ProgressBarWidget.h"
#include "util/MyColor.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"
#include "util/MyUtilHttp.h"
#include "util/UiContext.h"

#include <QBuffer>
#include <QImageReader>

using namespace Qt::StringLiterals;

namespace {

QString tr(const QString &key) { return MyUtil::fordit2(key); }

} // namespace

MyImageSearchSelectDialog::MyImageSearchSelectDialog(QString fileName_, QString webAddress_, Text author_,
                                                     std::shared_ptr<MyImageSearchSelectDialogInterface> receiver)
    : fileName(std::move(fileName_)), webAddress(std::move(webAddress_)), author(std::move(author_)),
      okRunnable(std::move(receiver))
{
    registerPictureSearchAssets();
    cancelButton.id = u"cancelButton"_s;
    okButton.id = u"okButton"_s;
    imageImageView.id = u"imageImageView"_s;
    imageProgressBar.id = u"imageProgressBar"_s;
    imageLinearLayout.id = u"imageLinearLayout"_s;
    cancelButton.setText(tr(u"Cancel"_s));
    cancelButton.setOnClickListener([this] { MyUtil::runReportingErrors([this] { detach(dismiss()); }); });
    okButton.setText(tr(u"Ok"_s));
    okButton.setOnClickListener([this] { MyUtil::runReportingErrors([this] { ok(); }); });
    okButton.enabled = false;
    imageImageView.image = SpecUtil::getAssetImage(u"imagesearch_bigempty"_s);
    imageImageView.setVisibility(View::INVISIBLE);
}

void MyImageSearchSelectDialog::initState() { detach(loadImage()); }

QImage MyImageSearchSelectDialog::previewImage(const QImage &picture, bool portrait, int shortSide)
{
    const int width = portrait ? shortSide : int(shortSide * 1.2);
    const int highest = portrait ? width : width / 2;
    const QImage scaled = SpecUtil::getScaledResourceDrawable(picture, width, -1);
    return scaled.height() > highest ? SpecUtil::cropImage(scaled, width, highest) : scaled;
}

QString MyImageSearchSelectDialog::completedFileName(const QString &fileName_, const QByteArray &downloaded)
{
    if (fileName_.contains(u'.'))
        return fileName_;
    QBuffer buffer;
    buffer.setData(downloaded);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader::imageFormat(&buffer);
    return format.isEmpty() ? fileName_ : fileName_ + u'.' + QString::fromLatin1(format);
}

QCoro::Task<> MyImageSearchSelectDialog::loadImage()
{
    const std::weak_ptr<MyStackSubPanel> self = weak_from_this();
    try {
        HttpReplyLimits limits;
        limits.maxReplyBytes = maxPictureBytes;
        const QByteArray downloaded = co_await MyUtilHttp::getHttpUrlFile(webAddress, false, 2, limits);
        // A preview closed meanwhile takes nothing.
        if (self.expired() || status() == DIDPOP || status() == DISPOSE)
            co_return;
        show(downloaded);
    } catch (...) {
        if (!self.expired())
            MySearchSharedThread::displayRequestFailure(std::current_exception());
    }
}

void MyImageSearchSelectDialog::show(const QByteArray &downloaded)
{
    const QImage picture = SpecUtil::convertByteArrayToImage(downloaded);
    if (picture.isNull()) {
        imageImageView.setVisibility(View::GONE);
        imageProgressBar.setVisibility(View::GONE);
        repaint();
        MyUtil::msgError2(tr(u"Error"_s), downloaded.size() < 200 ? QString::fromUtf8(downloaded) : QString());
        return;
    }
    const QWidget *context = hasState() && state().context() ? state().context()->widget() : nullptr;
    const QImage shown = previewImage(picture, SpecUtil::isPortraitScreenOrientation(context),
                                      SpecUtil::getScreenWidthInPxMin(context));
    bytes = downloaded;
    fileName = completedFileName(fileName, downloaded);
    SpecUtil::setLayoutWidthHeight(imageImageView, shown.width(), shown.height());
    SpecUtil::setLayoutWidthHeight(imageLinearLayout, shown.width(), shown.height());
    imageImageView.image = SpecUtil::convertImageToImageProvider(shown);
    imageImageView.setVisibility(View::VISIBLE);
    imageProgressBar.setVisibility(View::GONE);
    okButton.enabled = true;
    repaint();
}

void MyImageSearchSelectDialog::ok()
{
    if (!bytes)
        return;
    const auto receiver = okRunnable;
    detach(dismiss([receiver, name = fileName, downloaded = *bytes, address = webAddress, by = author] {
        if (receiver)
            receiver->resultOfMyImageSearchSelectDialogInterface(name, downloaded, address, by);
    }));
}

void MyImageSearchSelectDialog::repaint()
{
    if (hasState())
        state().setState();
}

Twin MyImageSearchSelectDialog::build(WidgetState &widgetState)
{
    const QColor barColor = myAppMainPanel ? myAppMainPanel->actionBarColor : MyColor::MyBlue3;
    const Twin picture = LinearLayoutWidget(&widgetState)
                             .isColumn(true)
                             .layout_width(View::MATCH_PARENT)
                             .layout_height(View::MATCH_PARENT)
                             .gravity(u"center"_s)
                             .children({LinearLayoutWidget(&widgetState)
                                            .linearLayout(imageLinearLayout)
                                            .isColumn(true)
                                            .gravity(u"center"_s)
                                            .children({ImageViewWidget(&widgetState)
                                                           .imageView(imageImageView)
                                                           .fit(ImageViewWidget::Fit::Contain)
                                                           .layout_width(480)
                                                           .layout_height(320),
                                                       ProgressBarWidget(&widgetState)
                                                           .progressBar(imageProgressBar)
                                                           .isCircular(true)
                                                           .layout_width(48)
                                                           .layout_height(48)})});
    return LinearLayoutWidget(&widgetState)
        .isColumn(true)
        .layout_width(View::MATCH_PARENT)
        .layout_height(View::MATCH_PARENT)
        .children({m_topBar.build(state(), QString(), barColor), picture,
                   LinearLayoutWidget(&widgetState)
                       .isColumn(false)
                       .layout_width(View::MATCH_PARENT)
                       .layout_marginTop(10)
                       .layout_marginBottom(15)
                       .gravity(u"center_horizontal"_s)
                       .children({LinearLayoutWidget(&widgetState)
                                      .isColumn(false)
                                      .layout_width(550)
                                      .children(MySearchPageLook::bottomButtons(widgetState, cancelButton, okButton))})});
}
