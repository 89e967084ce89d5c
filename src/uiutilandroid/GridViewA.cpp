#include "uiutilandroid/GridViewA.h"

GridViewA::GridViewA() : scrollController(std::make_shared<ScrollController>()) {}
