#pragma once

#include "textstyle/MyDocumentMarkBase.h"

// h1 to h6: set apart by paragraph breaks alone; carries no style.
class MyDocumentHeader : public MyDocumentMarkBase {};
