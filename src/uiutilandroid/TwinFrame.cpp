#include "uiutilandroid/TwinFrame.h"

#include "platform/PlatformRegistry.h"
#include "uiutilandroid/ViewWidget.h"

#include <QCache>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyleHints>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <limits>

namespace {

int toPixels(int64_t v)
{
    return int(std::clamp<int64_t>(v, 0, QWIDGETSIZE_MAX));
}

QPainterPath roundedPath(const QRectF &r, const ChainPlan::Corners &c)
{
    QPainterPath path;
    path.moveTo(r.left() + c.topLeft, r.top());
    path.lineTo(r.right() - c.topRight, r.top());
    path.arcTo(QRectF(r.right() - 2 * c.topRight, r.top(), 2 * c.topRight, 2 * c.topRight), 90, -90);
    path.lineTo(r.right(), r.bottom() - c.bottomRight);
    path.arcTo(QRectF(r.right() - 2 * c.bottomRight, r.bottom() - 2 * c.bottomRight, 2 * c.bottomRight,
                      2 * c.bottomRight),
               0, -90);
    path.lineTo(r.left() + c.bottomLeft, r.bottom());
    path.arcTo(QRectF(r.left(), r.bottom() - 2 * c.bottomLeft, 2 * c.bottomLeft, 2 * c.bottomLeft), 270, -90);
    path.lineTo(r.left(), r.top() + c.topLeft);
    path.arcTo(QRectF(r.left(), r.top(), 2 * c.topLeft, 2 * c.topLeft), 180, -90);
    path.closeSubpath();
    return path;
}

// The region of a rounded box. Turning the path into a region costs much and alike boxes come
// again on every page of alike cards, so the regions of recent boxes are kept.
QCache<QString, QRegion> &recentRegions()
{
    static QCache<QString, QRegion> recent(256);
    return recent;
}

QRegion roundedRegion(const QRect &box, const ChainPlan::Corners &c)
{
    QCache<QString, QRegion> &recent = recentRegions();
    QString key;
    for (const double part : {double(box.x()), double(box.y()), double(box.width()), double(box.height()), c.topLeft,
                              c.topRight, c.bottomRight, c.bottomLeft})
        key += QString::number(part) + u',';
    if (const QRegion *known = recent.object(key))
        return *known;
    const QRegion region(roundedPath(box, c).toFillPolygon().toPolygon());
    recent.insert(key, new QRegion(region));
    return region;
}

} // namespace

TwinFrame::TwinFrame(const std::type_info &twinClass, const View *model, QWidget *parent)
    : QWidget(parent), m_twinClass(&twinClass), m_model(model)
{
}

// A long press still waiting finds the frame gone.
TwinFrame::~TwinFrame()
{
    if (!m_kept)
        return;
    // The widgets inside point at the kept objects: they go first, as the base would delete them
    // only after the objects.
    delete layout();
    for (QWidget *part : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        delete part;
}

std::shared_ptr<const void> TwinFrame::keep(std::shared_ptr<const void> objects)
{
    std::swap(m_kept, objects);
    return objects;
}

void TwinFrame::forgetRoundedRegions() { recentRegions().clear(); }

void TwinFrame::setChildSlots(std::vector<TwinFrame *> placed)
{
    m_childSlots = std::move(placed);
    m_childFrames.clear();
    std::copy_if(m_childSlots.begin(), m_childSlots.end(), std::back_inserter(m_childFrames),
                 [](TwinFrame *frame) { return frame != nullptr; });
}

void TwinFrame::applyChain(const ChainPlan &plan)
{
    const bool repaint = paintsAnything() || plan.container || plan.clickLayer;
    const bool clipChanged = plan.clip != m_plan.clip;
    m_plan = plan;
    applyInsets();
    applySize();
    setAttribute(Qt::WA_Hover, bool(m_plan.clickLayer));
    if (!m_plan.clickLayer) {
        m_pressed = false;
        stopLongPress();
    }
    if (clipChanged)
        updateMask();
    applyVisibility();
    if (repaint)
        update();
}

void TwinFrame::applyInsets()
{
    if (!layout()) {  // a twin without element (a space) still takes its margins and padding
        auto *empty = new QVBoxLayout(this);
        empty->setSpacing(0);
    }
    ChainPlan::Insets in;
    const auto add = [&in](const std::optional<ChainPlan::Insets> &more) {
        if (more) {
            in.left += more->left;
            in.top += more->top;
            in.right += more->right;
            in.bottom += more->bottom;
        }
    };
    add(m_plan.margin);
    if (m_plan.container)
        add(m_plan.container->padding);
    const QMargins margins(toPixels(in.left), toPixels(in.top), toPixels(in.right), toPixels(in.bottom));
    if (layout()->contentsMargins() != margins)
        layout()->setContentsMargins(margins);
}

void TwinFrame::applySize()
{
    const ChainPlan::Insets m = m_plan.margin.value_or(ChainPlan::Insets{});
    QSize minimum(0, 0);
    QSize maximum(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (m_plan.size) {
        const auto &s = *m_plan.size;
        const int64_t mw = m.left + m.right;
        const int64_t mh = m.top + m.bottom;
        minimum = QSize(toPixels(s.minWidth + mw), toPixels(s.minHeight + mh));
        if (s.maxWidth)
            maximum.setWidth(toPixels(*s.maxWidth + mw));
        if (s.maxHeight)
            maximum.setHeight(toPixels(*s.maxHeight + mh));
    }
    if (minimumSize() != minimum)
        setMinimumSize(minimum);
    if (maximumSize() != maximum)
        setMaximumSize(maximum);
}

void TwinFrame::applyVisibility()
{
    // An invisible element keeps its place; hidden, it takes neither clicks nor focus.
    const bool invisible = m_plan.visibility == ChainPlan::Visibility::Invisible;
    QSizePolicy policy = sizePolicy();
    if (policy.retainSizeWhenHidden() != invisible) {
        policy.setRetainSizeWhenHidden(invisible);
        setSizePolicy(policy);
    }
    // A new invisible frame is hidden once it was shown (showEvent), so that its content was
    // shown too and keeps its place.
    if (isHidden() != invisible)
        setVisible(!invisible);
}

void TwinFrame::setElement(QWidget *element)
{
    delete m_element;
    delete layout();
    m_element = element;
    auto *box = new QVBoxLayout(this);
    box->setSpacing(0);
    box->addWidget(element);
    applyInsets();
}

void TwinFrame::setContentLayout(QLayout *content)
{
    delete m_element;
    delete layout();
    setLayout(content);
    content->setSpacing(0);
    applyInsets();
}

QRect TwinFrame::boxRect() const
{
    const ChainPlan::Insets m = m_plan.margin.value_or(ChainPlan::Insets{});
    return rect().adjusted(toPixels(m.left), toPixels(m.top), -toPixels(m.right), -toPixels(m.bottom));
}

bool TwinFrame::paintsAnything() const
{
    const bool container = m_plan.container && (m_plan.container->color || m_plan.container->image);
    return container || m_plan.clickLayer;
}

void TwinFrame::paintEvent(QPaintEvent *)
{
    if (!paintsAnything())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = boxRect();
    QPainterPath shape;
    if (m_plan.clip)
        shape = roundedPath(box, *m_plan.clip);
    else
        shape.addRect(box);
    painter.setClipPath(shape);
    if (m_plan.container && m_plan.container->color)
        painter.fillRect(box, QColor::fromRgba(*m_plan.container->color));
    if (m_plan.container && m_plan.container->image) {
        const QPixmap &cover = coverPicture(*m_plan.container->image, box.size().toSize());
        if (!cover.isNull()) {
            const QPointF at(box.center().x() - cover.width() / 2.0, box.center().y() - cover.height() / 2.0);
            painter.drawPixmap(at, cover);
            if (m_plan.container->imageTint) {
                QColor tint = QColor::fromRgba(*m_plan.container->imageTint);
                tint.setAlphaF(0.1f);
                painter.setCompositionMode(QPainter::CompositionMode_DestinationAtop);
                painter.fillRect(box, tint);
                painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            }
        }
    }
    if (const auto &click = m_plan.clickLayer) {
        if (click->surfaceColor)
            painter.fillRect(box, QColor::fromRgba(*click->surfaceColor));
        if (m_hovered && !click->transparentHover)
            painter.fillRect(box, QColor::fromRgba(hoverShade));
        if (m_pressed)
            painter.fillRect(box, QColor::fromRgba(pressInk));
    }
}

const QPixmap &TwinFrame::coverPicture(const QString &image, QSize box)
{
    if (image != m_coverImage || box != m_coverBox) {
        m_coverImage = image;
        m_coverBox = box;
        const QPixmap picture(QStringLiteral(":/") + image);
        m_cover = picture.isNull() ? QPixmap()
                                   : picture.scaled(box, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    }
    return m_cover;
}

void TwinFrame::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_plan.visibility == ChainPlan::Visibility::Invisible)
        hide();
}

void TwinFrame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_plan.clip)
        updateMask();
}

void TwinFrame::updateMask()
{
    if (!m_plan.clip) {
        clearMask();
        return;
    }
    setMask(roundedRegion(boxRect(), *m_plan.clip));
}

void TwinFrame::mousePressEvent(QMouseEvent *event)
{
    if (!m_plan.clickLayer || event->button() != Qt::LeftButton || !boxRect().contains(event->position().toPoint())) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    m_longFired = false;
    if (m_plan.clickLayer->longClick)
        startLongPress();
    update();
}

void TwinFrame::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressed) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_pressed = false;
    stopLongPress();
    update();
    if (m_longFired || !m_plan.clickLayer || !m_plan.clickLayer->click
        || !boxRect().contains(event->position().toPoint()))
        return;
    // Copies: a handler that rebuilds at once replaces this frame's plan, or the frame itself.
    const View::Handler click = m_plan.clickLayer->click;
    ViewWidget::state_setState(m_plan.clickLayer->state, click);
}

void TwinFrame::startLongPress()
{
    stopLongPress();
    m_longPress = PlatformRegistry::scheduler().postDelayed(
        [frame = QPointer<TwinFrame>(this)] {
            if (frame) {
                frame->m_longPress.reset();
                frame->longPressed();
            }
        },
        QGuiApplication::styleHints()->mousePressAndHoldInterval());
}

void TwinFrame::stopLongPress()
{
    if (m_longPress)
        PlatformRegistry::scheduler().cancel(*m_longPress);
    m_longPress.reset();
}

void TwinFrame::longPressed()
{
    if (!m_pressed || !m_plan.clickLayer || !m_plan.clickLayer->longClick)
        return;
    m_longFired = true;
    const View::Handler longClick = m_plan.clickLayer->longClick;
    ViewWidget::state_setState(m_plan.clickLayer->state, longClick);
}

// A right click or the menu key does what a long press does; a frame without a long press passes
// the request on to the row around it.
void TwinFrame::contextMenuEvent(QContextMenuEvent *event)
{
    if (!m_plan.clickLayer || !m_plan.clickLayer->longClick) {
        event->ignore();
        return;
    }
    event->accept();
    const View::Handler longClick = m_plan.clickLayer->longClick;
    ViewWidget::state_setState(m_plan.clickLayer->state, longClick);
}

void TwinFrame::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    if (m_plan.clickLayer)
        update();
    QWidget::enterEvent(event);
}

void TwinFrame::leaveEvent(QEvent *event)
{
    m_hovered = false;
    if (m_plan.clickLayer)
        update();
    QWidget::leaveEvent(event);
}
