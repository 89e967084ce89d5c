#pragma once

#include "stackpanel/MyPageRoute.h"
#include "uiutilandroid/ImageSource.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class MyStackSubPanel;
class ProgressBar;
class QWidget;
class View;

// Program-wide helpers for screens and pages.
class SpecUtil {
public:
    // --- showing pages
    // Shows the page object as a new unnamed full-window page 200 ms later, on the navigator of
    // the UI context current by then; returns at once. A page still closing is shown once its
    // closing has ended; a second call for the same page while one waits is ignored.
    static void showCustomPanel(std::shared_ptr<MyStackSubPanel> page);
    // Pushes the named route 200 ms later, like showCustomPanel; a second push of the same name
    // while one waits (a double click) is ignored.
    static void pushNamedRouteLater(const QString &name, MyRouteArguments arguments = {});

    // --- device identity
    // The installation number (withRandomId), the computer's host name (withHostName), both joined
    // by "-", or "" with neither.
    static QString getDeviceId(bool withRandomId = false, bool withHostName = false);
    // The device identifier for a request address, URL-encoded; "" after a failure, which goes to
    // the error box.
    static QString getHtmlDeviceId();

    // --- view sizes and corners
    // Both size fields of the model at once: MATCH_PARENT, WRAP_CONTENT or pixels.
    static void setLayoutWidthHeight(View &view, int64_t width, int64_t height);
    static void setViewRoundedCorner(View &view, int64_t radius = 5);
    // The left corners always; the right ones only where asked; corners not set keep their radius.
    static void setViewRoundedCorner2(View &view, int64_t radius, bool withTopRight, bool withBottomRight);

    // --- window size and orientation
    // Logical pixels of the window that holds context; without context, or when the window
    // measures 0, the last size measured (800 x 600 before any measurement).
    static int getScreenWidthInPx(const QWidget *context);
    static int getScreenHeightInPx(const QWidget *context);
    static double getScreenHeightInDp(const QWidget *context);
    static int getScreenWidthInPxMin(const QWidget *context);
    static int getScreenHeightInPxMax(const QWidget *context);
    // Back to the size before any measurement (tests).
    static void forgetLastScreenSize()
    {
        s_lastScreenWidth = 800;
        s_lastScreenHeight = 600;
    }
    // False only when the window of context (else of the current UI context) is wider than high.
    static bool isPortraitScreenOrientation(const QWidget *context = nullptr);
    // Handheld screen-size classes: never on the desktop.
    static bool isMin3Inch() { return false; }
    static bool isMin4Inch() { return false; }
    static bool isMin5Inch() { return false; }
    static bool isMin7Inch() { return false; }
    static bool isMin10Inch() { return false; }

    // --- icon size
    // The text size of icon-like list entries: 16 scaled by the factor of the "ICONSIZE" level.
    // The setting is read at the first call and kept for the run.
    static int getIconFontSize();
    // Reads "ICONSIZE" (default "DEFAULT") and keeps its level and factor.
    static void initIconRelativeSize();
    // "-5" to "+5" give their numbers; "DEFAULT" the level of the screen-size class (-3 on the
    // desktop); any other text its integer value, 0 for no number.
    static int getIconRelativeSize2(const QString &setting);
    // Forgets the level read, so the next getIconFontSize reads the setting again (tests).
    static void forgetIconSize() { s_iconSizeLevel.reset(); }

    // --- the main window's action bar (used when the main window is next built)
    static void showActionBar();
    static void hideActionBar();
    // The main window's bar colour; without one, the program's blue.
    static void setActionBarColorResource(const std::optional<QColor> &color = std::nullopt);
    // The height of a page's top bar, at least 30.
    static int getActionBarHeightInPx();

    // --- pictures of the assets and in memory
    // The asset picture of name: "images/" goes in front of a name without a folder, ".png" after
    // a name without a dot, and backslashes become slashes.
    static ImageSource getAssetImage(const QString &name);
    static ImageSource getEmptyIcon() { return getAssetImage(QStringLiteral("icon_empty")); }
    static ImageSource getExitIcon() { return getAssetImage(QStringLiteral("icon_menu_exit")); }
    static ImageSource getFacebookIcon() { return getAssetImage(QStringLiteral("icon_menu_facebook")); }
    static ImageSource getInternetIcon() { return getAssetImage(QStringLiteral("icon_menu_internet")); }
    static ImageSource getBlogIcon() { return getAssetImage(QStringLiteral("icon_menu_blog")); }
    static ImageSource getAboutIcon() { return getAssetImage(QStringLiteral("icon_menu_about")); }
    static ImageSource getSyncIcon() { return getAssetImage(QStringLiteral("icon_menu_sync")); }
    static ImageSource getLanguageIcon() { return getAssetImage(QStringLiteral("icon_menu_language")); }
    // An in-memory picture over the encoded bytes.
    static ImageSource convertByteArrayToImageProvider(const QByteArray &bytes);
    // The picture encoded as PNG; nothing for a null picture.
    static std::optional<ImageSource> convertImageToImageProvider(const QImage &picture);

    // --- keyboard focus
    // The page of context (else of the current UI context) takes the keyboard focus.
    static void showKeyboard(const QWidget *context = nullptr);
    // The page of context (else of the current UI context) gives up the keyboard focus.
    static void hideKeyboard(const QWidget *context = nullptr);

    // --- pictures in memory
    // The decoded picture; a null picture for empty bytes or bytes the codec cannot read.
    static QImage convertByteArrayToImage(const QByteArray &bytes);
    // Resized to width x height; a height below 1 follows the width by the aspect ratio, then a
    // width below 1 follows the height.
    static QImage getScaledResourceDrawable(const QImage &picture, int width, int height);
    // The picture from its top-left corner, each side at most the picture's own.
    static QImage cropImage(const QImage &picture, int width, int height);
    // A picture small enough to keep and upload: at most 1500 wide and, as far as JPEG quality
    // 80 down to 40 can reach, at most 300,000 bytes. It is always encoded anew, so nothing
    // else of the given file (a position, a camera name) goes on. Undecodable bytes throw.
    static QByteArray convertBigImage(const QByteArray &bytes);
    static constexpr int bigImageMaxWidth = 1500;
    static constexpr qsizetype bigImageMaxBytes = 300000;

    // --- others
    // The picture background of the result rows: seven colours in turn.
    static QColor getColorForIndex(int64_t index);
    static void clipboardCopy(const QString &text);

    // --- progress bars
    // count / total (0 for a total of 0, never the moving form) and the bar's two colours.
    static void updateProgressBar(ProgressBar &bar, int64_t total, int64_t count, QRgb valueColor,
                                  QRgb backgroundColor);

private:
    inline static std::optional<int> s_iconSizeLevel;
    inline static double s_iconSizeFactor = 1.0;
    inline static int s_lastScreenWidth = 800;
    inline static int s_lastScreenHeight = 600;
};
