#include "util/UiContext.h"

namespace {

std::shared_ptr<UiContext> &currentContext()
{
    static std::shared_ptr<UiContext> context;
    return context;
}

} // namespace

UiContext::UiContext(std::weak_ptr<UiNavigator> navigator, QWidget *widget)
    : m_navigator(std::move(navigator)), m_widget(widget)
{
}

std::shared_ptr<UiContext> UiContext::current() { return currentContext(); }

void UiContext::setCurrent(std::shared_ptr<UiContext> context) { currentContext() = std::move(context); }
