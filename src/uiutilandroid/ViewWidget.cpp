#include "uiutilandroid/ViewWidget.h"

#include "uiutilandroid/WidgetState.h"
#include "util/MyException.h"
#include "util/MyUtil.h"

#include <QDebug>
#include <QLoggingCategory>

#include <algorithm>

namespace {

bool containsAnyGravityWord(const QString &g)
{
    for (const char16_t *word : {u"top", u"bottom", u"left", u"right", u"center|", u"center_horizontal",
                                 u"center_vertical"})
        if (g.contains(QStringView(word)))
            return true;
    return false;
}

template <typename T> std::optional<T> either(const std::optional<T> &first, const std::optional<T> &second)
{
    return first ? first : second;
}

} // namespace

ViewWidget::ViewWidget(WidgetState *state, View *model) : m_state(state), m_model(model) {}

ViewWidget::~ViewWidget() = default;

void ViewWidget::prepare()
{
    if (m_prepared)
        return;
    m_prepared = true;
    if (const auto *children = childTwins())
        for (const Twin &child : *children)
            if (child)
                child->prepare();
    construct();
}

void ViewWidget::construct()
{
    if (m_attr.gravity)
        m_attr.gravity = View::withGravityBar(*m_attr.gravity);
    if (m_attr.layout_gravity)
        m_attr.layout_gravity = View::withGravityBar(*m_attr.layout_gravity);
    if (getWidthConstraint() == View::MATCH_PARENT)
        flags.needWidth = true;
    if (getHeightConstraint() == View::MATCH_PARENT)
        flags.needHeight = true;
    checkGravity(m_attr.gravity, " gravity error: ");
    checkGravity(m_attr.layout_gravity, " layout_gravity error: ");
}

void ViewWidget::checkGravity(const std::optional<QString> &gravity, const char *label) const
{
    if (gravity && !containsAnyGravityWord(*gravity))
        consoleLine(idForConsole("id?") + QLatin1String(label) + *gravity);
}

QString ViewWidget::idForConsole(const char *fallback) const
{
    return m_attr.id.value_or(QLatin1String(fallback));
}

int64_t ViewWidget::getWidthConstraint() const
{
    const int64_t w = m_model && m_model->layout_width ? *m_model->layout_width : m_attr.layout_width;
    return w == View::WRAP_CONTENT && flags.needWidth ? View::MATCH_PARENT : w;
}

int64_t ViewWidget::getHeightConstraint() const
{
    const int64_t h = m_model && m_model->layout_height ? *m_model->layout_height : m_attr.layout_height;
    return h == View::WRAP_CONTENT && flags.needHeight ? View::MATCH_PARENT : h;
}

QSize ViewWidget::pictureSize() const
{
    const auto side = [](int64_t constraint) { return constraint >= 0 ? int(constraint) : 32; };
    return QSize(side(getWidthConstraint()), side(getHeightConstraint()));
}

std::optional<QString> ViewWidget::effectiveGravity() const
{
    return either(m_model ? m_model->gravity : std::nullopt, m_attr.gravity);
}

std::optional<QString> ViewWidget::effectiveLayoutGravity() const
{
    return either(m_model ? m_model->layout_gravity : std::nullopt, m_attr.layout_gravity);
}

View::Handler ViewWidget::clickHandler() const
{
    return m_model && m_model->onClickListener ? m_model->onClickListener : m_attr.onClicked;
}

ChainPlan ViewWidget::build() const
{
    throw MyStateError(QStringLiteral("UnimplementedError: a plain ViewWidget has no element to show"));
}

void ViewWidget::realiseElement(TwinFrame &, Reconciler &) const {}

ChainPlan ViewWidget::build_all(const ChainOptions &options) const
{
    ChainPlan plan;
    if (options.withContainer)
        plan.container = resolveContainer(options);
    plan.size = resolveSize();
    if (options.withClickLayer)
        plan.clickLayer = resolveClickLayer();
    plan.clip = resolveClip();
    plan.margin = getMarginInsets();
    resolveExpansion(plan);
    if (flags.parentIsFrameLayout)
        plan.position = resolvePosition();
    plan.visibility = resolveVisibility();
    return plan;
}

ChainPlan::Container ViewWidget::resolveContainer(const ChainOptions &options) const
{
    ChainPlan::Container box;
    box.padding = getPaddingInsets();
    box.image = m_attr.backgroundImage;
    if (box.image)
        box.imageTint = m_attr.backgroundTint;
    // With a click handler the click layer's surface paints the colour; a picture replaces it.
    if (options.withContainerBackgroundColor && !clickHandler() && !box.image)
        box.color = either(m_model ? m_model->backgroundColor : std::nullopt, m_attr.backgroundColor);
    return box;
}

std::optional<ChainPlan::SizeBox> ViewWidget::resolveSize() const
{
    const int64_t w = getWidthConstraint();
    const int64_t h = getHeightConstraint();
    if (w <= 0 && h <= 0 && !m_attr.minWidth && !m_attr.minHeight && !m_attr.maxHeight)
        return std::nullopt;
    ChainPlan::SizeBox box;
    if (w > 0) {
        box.minWidth = w;
        box.maxWidth = w;
    } else {
        box.minWidth = m_attr.minWidth.value_or(0);
    }
    if (h > 0) {
        box.minHeight = h;
        box.maxHeight = h;
    } else {
        box.minHeight = m_attr.minHeight.value_or(0);
        box.maxHeight = m_attr.maxHeight;
    }
    return box;
}

std::optional<ChainPlan::ClickLayer> ViewWidget::resolveClickLayer() const
{
    ChainPlan::ClickLayer layer;
    layer.click = clickHandler();
    if (m_model)
        layer.longClick = m_model->onLongClickListener;
    if (!layer.click && !layer.longClick)
        return std::nullopt;
    if (layer.click)
        layer.surfaceColor = either(m_model ? m_model->backgroundColor : std::nullopt, m_attr.backgroundColor);
    layer.transparentHover = !layer.click;
    layer.state = m_state;
    return layer;
}

std::optional<ChainPlan::Corners> ViewWidget::resolveClip() const
{
    if (m_model && m_model->hasCornerRadius())
        return ChainPlan::Corners{double(m_model->cornerRadiusTopLeft), double(m_model->cornerRadiusTopRight),
                                  double(m_model->cornerRadiusBottomRight), double(m_model->cornerRadiusBottomLeft)};
    if (m_attr.roundedCornerRadius && *m_attr.roundedCornerRadius != 0) {
        const double r = *m_attr.roundedCornerRadius;
        return ChainPlan::Corners{r, r, r, r};
    }
    return std::nullopt;
}

std::optional<ChainPlan::Insets> ViewWidget::getMarginInsets() const
{
    const auto right = either(m_model ? m_model->layout_marginRight : std::nullopt, m_attr.layout_marginRight);
    if (!m_attr.layout_margin && !m_attr.layout_marginTop && !m_attr.layout_marginBottom && !m_attr.layout_marginLeft
        && !right)
        return std::nullopt;
    const int64_t all = m_attr.layout_margin.value_or(0);
    const auto side = [all](const std::optional<int64_t> &v) { return std::max(all, v.value_or(0)); };
    return ChainPlan::Insets{side(m_attr.layout_marginLeft), side(m_attr.layout_marginTop), side(right),
                             side(m_attr.layout_marginBottom)};
}

std::optional<ChainPlan::Insets> ViewWidget::getPaddingInsets(const PaddingDefaults &defaults) const
{
    const View *m = m_model;
    const auto top = either(m ? m->paddingTop : std::nullopt, m_attr.paddingTop);
    const auto bottom = either(m ? m->paddingBottom : std::nullopt, m_attr.paddingBottom);
    auto left = either(m ? m->paddingLeft : std::nullopt, m_attr.paddingLeft);
    auto right = either(m ? m->paddingRight : std::nullopt, m_attr.paddingRight);
    if (!m_attr.padding && !top && !bottom && !left && !right && !defaults.defPaddingLeft && !defaults.defPaddingRight
        && !defaults.plusPaddingLeft && !defaults.plusPaddingRight)
        return std::nullopt;
    if (!m_attr.padding) {
        left = either(left, defaults.defPaddingLeft);
        right = either(right, defaults.defPaddingRight);
    }
    const int64_t all = m_attr.padding.value_or(0);
    const auto side = [all](const std::optional<int64_t> &v) { return std::max(all, v.value_or(0)); };
    return ChainPlan::Insets{side(left) + defaults.plusPaddingLeft.value_or(0), side(top),
                             side(right) + defaults.plusPaddingRight.value_or(0), side(bottom)};
}

void ViewWidget::resolveExpansion(ChainPlan &plan) const
{
    const int64_t w = getWidthConstraint();
    const int64_t h = getHeightConstraint();
    if (flags.parentIsScrollView && (h == View::MATCH_PARENT || flags.needHeight))
        consoleLine(QStringLiteral("??????******  parentIsScrollView && height == MATCH_PARENT  id:")
                    + idForConsole("?"));
    if (flags.parentIsFrameLayout || (!flags.parentIsColumn && !flags.parentIsRow))
        return;
    const bool fillW = w == View::MATCH_PARENT;
    const bool fillH = h == View::MATCH_PARENT;
    if (fillW && fillH)
        plan.expansion = ChainPlan::Expansion::ColumnRow;
    else if (fillW)
        plan.expansion = ChainPlan::Expansion::Row;
    else if (fillH)
        plan.expansion = ChainPlan::Expansion::Column;
    else
        return;
    plan.outerFlex = (flags.parentIsRow && flags.needWidth) || (flags.parentIsColumn && flags.needHeight);
}

std::optional<ChainPlan::Position> ViewWidget::resolvePosition() const
{
    const auto lg = effectiveLayoutGravity();
    const bool hasLg = lg && !lg->isEmpty();
    const bool fillW = getWidthConstraint() == View::MATCH_PARENT;
    const bool fillH = getHeightConstraint() == View::MATCH_PARENT;
    if (!hasLg && !fillW && !fillH)
        return std::nullopt;
    const QString g = lg.value_or(QString());
    ChainPlan::Position pos;
    if (g.contains(u"top"))
        pos.top = 0;
    if (g.contains(u"bottom"))
        pos.bottom = 0;
    if (g.contains(u"left"))
        pos.left = 0;
    if (g.contains(u"right"))
        pos.right = 0;
    if (fillW)
        pos.left = pos.right = 0;
    if (fillH)
        pos.top = pos.bottom = 0;
    const bool center = g.contains(u"center|");
    if (!pos.left && !pos.right && hasLg && !(center && g.contains(u"center_horizontal"))) {
        pos.left = pos.right = 0;
        pos.centerHorizontal = true;
    }
    if (!pos.top && !pos.bottom && hasLg && !(center && g.contains(u"center_vertical"))) {
        pos.top = pos.bottom = 0;
        pos.centerVertical = true;
    }
    return pos;
}

ChainPlan::Visibility ViewWidget::resolveVisibility() const
{
    const int64_t code = m_model && m_model->visibility ? *m_model->visibility : m_attr.visibility.value_or(0);
    if (code == View::INVISIBLE)
        return ChainPlan::Visibility::Invisible;
    if (code == View::GONE)
        return ChainPlan::Visibility::Gone;
    return ChainPlan::Visibility::Visible;
}

void ViewWidget::state_setState(WidgetState *state, const View::Handler &handler)
{
    const auto guarded = [&handler] {
        try {
            if (handler)
                handler();
        } catch (...) {
            reportError(std::current_exception());
        }
    };
    if (state)
        state->setState(guarded);
    else
        guarded();
}

// Layout faults are for the developer: off unless the rule "lexora.layout.info=true" switches them on.
Q_LOGGING_CATEGORY(layoutFaults, "lexora.layout", QtWarningMsg)

void ViewWidget::consoleLine(const QString &line) { qCInfo(layoutFaults).noquote() << line; }

void ViewWidget::reportError(std::exception_ptr error) { MyUtil::msgError(error); }
