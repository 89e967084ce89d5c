#pragma once

#include "uiutilandroid/MyExpandableListView.h"

// The two-level list of the category browser.
class MyCategoryExpandableListView : public MyExpandableListView {};
