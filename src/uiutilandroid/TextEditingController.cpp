#include "uiutilandroid/TextEditingController.h"

#include <algorithm>

void TextEditingController::setText(const QString &text)
{
    m_text = text;
    m_cursor = m_anchor = int(text.size());
}

int TextEditingController::clamp(int position) const { return std::clamp(position, 0, int(m_text.size())); }

void TextEditingController::setSelection(int anchor, int cursor)
{
    m_anchor = clamp(anchor);
    m_cursor = clamp(cursor);
}

void TextEditingController::edited(const QString &text, int anchor, int cursor)
{
    m_text = text;
    setSelection(anchor, cursor);
}
