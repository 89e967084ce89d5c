#include "uiutil/MyAlert.h"

#include "prgutil/FontProperty.h"
#include "textstyle/MyDocument.h"
#include "textstyle/MyRichTextLabel.h"
#include "util/CompatExtensions.h"
#include "util/MyColor.h"
#include "util/MyUtil.h"
#include "util/MyUtilString.h"
#include "util/UiContext.h"
#include "util/UiNavigator.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int buttonHeight = 45;
constexpr int fontPixels = 16;

// Opening order, so the newest alert can be told from older ones.
qint64 s_alertSequence = 0;

// An alert from its opening to its closing; the buttons and the navigator's pop hold it.
struct OpenAlert {
    MyAlert alert;
    MyAlert::Action onDismissed;
    std::weak_ptr<UiNavigator> navigator;  // set when the alert is an overlay route
    QPointer<QDialog> dialog;
    bool pressed = false;
    bool closed = false;

    void close()
    {
        if (const std::shared_ptr<UiNavigator> shown = navigator.lock())
            shown->pop();
        else if (dialog)
            dialog->accept();
    }
    // However it closed; only a close without a button counts as dismissed.
    void onClosed()
    {
        if (closed)
            return;
        closed = true;
        if (!pressed && onDismissed)
            MyUtil::runReportingErrors(onDismissed);
    }
};

// The height the alert may use: the program window's, as the screen of a handheld would be; an
// alert without window may use the screen.
double screenHeightOf(const QWidget *anchor)
{
    if (anchor)
        return anchor->window()->height();
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().height() : 600.0;
}

QFont pixelFont(int pixels)
{
    QFont font = QApplication::font();
    font.setPixelSize(pixels);
    return font;
}

// At most two lines of width, broken at a space, the second cut with an ellipsis.
QString twoLines(const QString &text, const QFont &font, int width)
{
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    qsizetype cut = -1;
    for (qsizetype space = text.indexOf(u' '); space > 0 && metrics.horizontalAdvance(text.left(space)) <= width;
         space = text.indexOf(u' ', space + 1))
        cut = space;
    if (cut < 0)
        return metrics.elidedText(text, Qt::ElideRight, width);
    return text.left(cut) + u'\n' + metrics.elidedText(text.mid(cut + 1), Qt::ElideRight, width);
}

QWidget *column(QWidget *child, Qt::Alignment alignment = {})
{
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(child, 0, alignment);
    return box;
}

int scrollBarWidth() { return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent); }

QString styleSheet()
{
    const QColor background = int_::toColor(FontProperty::getProgramBackground());
    return u"QDialog#%1 { background-color: %2; border-radius: 6px; }"
           "QDialog#%1 QPushButton { border: none; border-radius: 4px; padding: 0 14px; color: %3; }"
           "QDialog#%1 QPushButton:hover, QDialog#%1 QPushButton:focus { background-color: rgba(0,0,0,18); }"
           "QDialog#%1 QPushButton:pressed { background-color: rgba(0,0,0,40); }"
           "QDialog#%1 QScrollArea, QDialog#%1 QScrollArea > QWidget > QWidget { background: transparent; }"_s
        .arg(QLatin1String(MyAlert::objectName), background.name(QColor::HexRgb),
             MyColor::MyBlue4_darker_darker.name(QColor::HexRgb));
}

} // namespace

MyAlert::MyAlert(const std::optional<QString> &title, const std::optional<QString> &message)
    : m_title(title.value_or(QString())), m_message(message.value_or(QString())),
      m_defaultButtonText(MyUtil::fordit2(u"Ok"_s))
{
}

void MyAlert::addButtonWithImage(const std::optional<QString> &text, Action action)
{
    m_buttons.push_back({text.value_or(QString()), std::move(action)});
}

void MyAlert::addCancelButton() { addButtonWithImage(MyUtil::fordit2(u"Cancel"_s), nullptr); }

void MyAlert::run(size_t index) const
{
    if (index < m_buttons.size() && m_buttons[index].action)
        m_buttons[index].action();
}

// --- sizes

int MyAlert::heightAllowance(bool hasTitle, bool hasMessage) { return 70 + (hasTitle ? 70 : 0) + (hasMessage ? 100 : 0); }

int MyAlert::buttonListHeight(qsizetype buttons, bool hasTitle, bool hasMessage, double screenHeight)
{
    const double room = screenHeight - heightAllowance(hasTitle, hasMessage);
    const double height = std::min(double(buttonRowHeight * buttons), room);
    // On a screen lower than the allowance one row still shows, and the rest scrolls.
    return std::max(buttonRowHeight, int(height));
}

int MyAlert::messageHeightLimit(bool hasTitle, double screenHeight)
{
    return std::max(buttonRowHeight, int(screenHeight - heightAllowance(hasTitle, true)));
}

// --- building

QWidget *MyAlert::build_AlertScrollView_withCondition(QWidget *child, bool scroll)
{
    if (!scroll)
        return column(child);
    auto *area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidget(child);
    return area;
}

QWidget *MyAlert::buildTitle() const
{
    auto *title = new QLabel;
    title->setObjectName(u"title"_s);
    title->setTextFormat(Qt::PlainText);
    QFont font = pixelFont(fontPixels);
    font.setBold(true);
    title->setFont(font);
    title->setFixedWidth(contentWidth);
    title->setAlignment(Qt::AlignCenter);
    // A title too long for one line takes a second one before anything is cut.
    title->setText(twoLines(m_title, font, contentWidth));
    if (QString(title->text()).replace(u'\n', u' ') != m_title)
        title->setToolTip(m_title);
    return column(title, Qt::AlignHCenter);
}

QWidget *MyAlert::buildMessage(double screenHeight) const
{
    const bool isLong = m_message.size() > longMessageLength;
    QLabel *label = nullptr;
    if (MyUtilString::isHtml(m_message)) {
        auto *rich = new MyRichTextLabel;
        // An alert's text may carry names and words from other people: its web pictures would
        // tell a stranger's server that the box was opened.
        rich->setFetchesWebPictures(false);
        rich->setTextSpan(MyDocument::fromHtml(m_message));
        label = rich;
    } else {
        label = new QLabel(m_message);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    label->setObjectName(u"message"_s);
    // A dialog takes its parts' own sizes, so the wrapped text states its height itself.
    label->setFixedWidth(isLong ? contentWidth - scrollBarWidth() : contentWidth);
    label->setMinimumHeight(label->heightForWidth(label->minimumWidth()));
    QWidget *part = build_AlertScrollView_withCondition(label, isLong);
    part->setObjectName(isLong ? u"messageScroll"_s : u"messageColumn"_s);
    part->setFixedWidth(contentWidth);
    if (isLong)
        part->setFixedHeight(std::min(label->minimumHeight(), messageHeightLimit(!m_title.isEmpty(), screenHeight)));
    return column(part, Qt::AlignHCenter);
}

QWidget *MyAlert::buildButtons(double screenHeight, const std::function<void(size_t)> &onPressed) const
{
    const bool longList = qsizetype(m_buttons.size()) >= longListButtons;
    const QFont font = pixelFont(fontPixels);
    const int textWidth = (longList ? longListWidth - scrollBarWidth() : contentWidth) - 28;
    auto *rows = new QWidget;
    QBoxLayout *layout = longList ? static_cast<QBoxLayout *>(new QVBoxLayout(rows)) : new QHBoxLayout(rows);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(longList ? 0 : 4);
    if (!longList)
        layout->addStretch(1);
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        auto *button = new QPushButton(twoLines(m_buttons[i].text, font, textWidth));
        button->setProperty("buttonText", m_buttons[i].text);
        button->setFlat(true);
        button->setAutoDefault(false);
        button->setFont(font);
        button->setFixedHeight(buttonHeight);
        button->setSizePolicy(longList ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
        QObject::connect(button, &QPushButton::clicked, button, [onPressed, i] { onPressed(i); });
        auto *row = new QWidget;
        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 1, 0, 1);
        rowLayout->addWidget(button, longList ? 1 : 0, longList ? Qt::Alignment() : Qt::AlignHCenter);
        layout->addWidget(row);
    }
    if (!longList)
        return rows;
    layout->addStretch(1);
    QWidget *area = build_AlertScrollView_withCondition(rows, true);
    area->setObjectName(u"buttonScroll"_s);
    area->setFixedSize(longListWidth,
                       buttonListHeight(qsizetype(m_buttons.size()), !m_title.isEmpty(), !m_message.isEmpty(),
                                        screenHeight));
    return area;
}

void MyAlert::show()
{
    if (m_buttons.empty())
        addButtonWithImage(m_defaultButtonText, nullptr);

    // Before start-up has a window, the alert opens on its own.
    const std::shared_ptr<UiContext> context = UiContext::current();
    QWidget *anchor = context ? context->widget() : nullptr;
    const std::shared_ptr<UiNavigator> navigator = context && anchor ? context->navigator() : nullptr;
    const double screenHeight = screenHeightOf(anchor);

    auto state = std::make_shared<OpenAlert>(OpenAlert{*this, m_onDismissed});
    auto *dialog = new QDialog(anchor ? anchor->window() : nullptr);
    state->dialog = dialog;
    dialog->setObjectName(QLatin1String(objectName));
    dialog->setProperty("alertSequence", ++s_alertSequence);
    dialog->setStyleSheet(styleSheet());
    dialog->setWindowTitle(m_title);
    auto *layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(24, 20, 24, 10);
    layout->setSpacing(14);
    if (!m_title.isEmpty())
        layout->addWidget(buildTitle());
    if (!m_message.isEmpty())
        layout->addWidget(buildMessage(screenHeight));
    layout->addWidget(buildButtons(screenHeight, [state](size_t index) {
        state->pressed = true;
        MyUtil::runReportingErrors([&] { state->close(); });
        MyUtil::runReportingErrors([&] { state->alert.run(index); });
    }));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Escape sent to the dialog itself rejects it; an overlay must then leave its route too.
    QObject::connect(dialog, &QDialog::finished, dialog, [state] {
        if (state->navigator.lock() && !state->closed)
            state->close();
        else
            state->onClosed();
    });

    if (navigator) {
        state->navigator = navigator;
        dialog->setWindowFlags(Qt::Widget);
        UiNavigator::OverlayOptions options;
        options.onPopped = [state] { state->onClosed(); };
        navigator->pushOverlay(dialog, std::move(options));
        dialog->show();
        dialog->setFocus();
    } else {
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->show();
    }
}
