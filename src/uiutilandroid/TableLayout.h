#pragma once

#include "uiutilandroid/View.h"

// The model of a table: it has no state, and screens never make one.
class TableLayout : public View {};
