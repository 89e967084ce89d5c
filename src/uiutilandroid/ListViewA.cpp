#include "uiutilandroid/ListViewA.h"

#include "uiutilandroid/ListViewWidget.h"

ListViewA::ListViewA() : scrollController(std::make_shared<ScrollController>()) {}

Twin ListViewA::buildCustomWidget(WidgetState *state) { return ListViewWidget(*this, state); }
