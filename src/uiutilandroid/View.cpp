#include "uiutilandroid/View.h"

#include "uiutilandroid/ViewWidget.h"

#include <atomic>

namespace {

// Stands in for an identity hash: distinct for every model made during the run.
int64_t nextIdentity()
{
    static std::atomic<int64_t> next{1};
    return next++;
}

} // namespace

View::View() : id(QString::number(nextIdentity())) {}

View::~View() = default;

void View::setPadding(int64_t p)
{
    paddingRight = p;
    paddingTop = 0;
    paddingBottom = 0;
    paddingLeft = 0;
}

void View::setGravity(const QString &text) { gravity = withGravityBar(text); }

void View::setLayoutGravity(const QString &text) { layout_gravity = withGravityBar(text); }

void View::setVisibility(int64_t code) { visibility = code; }

void View::setOnClickListener(Handler handler) { onClickListener = std::move(handler); }

bool View::hasCornerRadius() const
{
    return cornerRadiusTopLeft != 0 || cornerRadiusTopRight != 0 || cornerRadiusBottomRight != 0
        || cornerRadiusBottomLeft != 0;
}

Twin View::buildCustomWidget(WidgetState *state) { return ViewWidget(state, this); }

std::vector<Twin> View::getChildrenWidget(WidgetState *state, const MyVector<std::shared_ptr<View>> &views)
{
    std::vector<Twin> twins;
    twins.reserve(size_t(views.size()));
    for (const auto &view : views)
        twins.push_back(view->buildCustomWidget(state));
    return twins;
}

QString View::withGravityBar(const QString &gravity)
{
    return gravity.endsWith(u'|') ? gravity : gravity + u'|';
}
