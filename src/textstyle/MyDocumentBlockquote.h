#pragma once

#include "textstyle/MyDocumentMarkBase.h"

// blockquote: set apart by paragraph breaks alone; carries no style.
class MyDocumentBlockquote : public MyDocumentMarkBase {};
