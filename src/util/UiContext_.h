#pragma once

#include <memory>

class UiContext;

// Operations on a page's UI context.
class UiContext_ {
public:
    // Pops the top route (page or overlay) of the navigator that holds the context, whichever page
    // the context belongs to. A context whose navigator is gone does nothing.
    static void dismiss(const std::shared_ptr<UiContext> &context);
};
