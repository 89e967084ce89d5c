#pragma once

#include "textstyle/MyDocumentMarkBase.h"

// center: carries no style.
class MyDocumentCenter : public MyDocumentMarkBase {};
