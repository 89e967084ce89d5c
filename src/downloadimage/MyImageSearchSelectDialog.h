#pragma once

#include "stackpanel/MyPageTopBar.h"
#include "stackpanel/MyStackSubPanel.h"
#include "uiutilandroid/Button.h"
#include "uiutilandroid/ImageView.h"
#include "uiutilandroid/LinearLayout.h"
#include "uiutilandroid/ProgressBar.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QImage>
#include <QString>

#include <memory>
#include <optional>

class MyImageSearchSelectDialogInterface;

// The preview of one found picture: it downloads the full picture and shows it scaled to the
// screen; Ok closes the preview and hands the picture, as downloaded, to the receiver.
class MyImageSearchSelectDialog : public MyStackSubPanel {
public:
    using Text = std::optional<QString>;
    // What a full picture may take.
    static constexpr int64_t maxPictureBytes = int64_t(32) << 20;

    MyImageSearchSelectDialog(QString fileName, QString webAddress, Text author,
                              std::shared_ptr<MyImageSearchSelectDialogInterface> receiver);

    void initState() override;
    QCoro::Task<> loadImage();
    void ok();
    Twin build(WidgetState &state) override;
    Button *enterKeyButton() override { return &okButton; }
    Button *escapeKeyButton() override { return &cancelButton; }

    // The picture as shown: the screen's short side wide (1.2 times that in landscape), at most
    // as high as wide (half as high in landscape), cut from its top-left corner.
    static QImage previewImage(const QImage &picture, bool portrait, int shortSide);
    // The file name with the extension of the picture's own format when it has no picture
    // extension yet.
    static QString completedFileName(const QString &fileName, const QByteArray &bytes);

    Button cancelButton;
    Button okButton;
    QString fileName;
    std::optional<QByteArray> bytes;
    QString webAddress;
    Text author;
    std::shared_ptr<MyImageSearchSelectDialogInterface> okRunnable;
    ImageView imageImageView;
    ProgressBar imageProgressBar;
    LinearLayout imageLinearLayout;

private:
    void show(const QByteArray &downloaded);
    void repaint();

    MyPageTopBar m_topBar;
};
