#include "util/UiContext_.h"

#include "util/UiContext.h"
#include "util/UiNavigator.h"

void UiContext_::dismiss(const std::shared_ptr<UiContext> &context)
{
    if (!context)
        return;
    if (const auto navigator = context->navigator())
        navigator->pop();
}
