#pragma once

#include "uiutilandroid/LinearLayout.h"

// An element that only takes room; asked for its twin it answers as a linear layout.
class Space : public LinearLayout {};
