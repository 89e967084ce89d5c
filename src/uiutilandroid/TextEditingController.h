#pragma once

#include <QString>

// The text of a field with its cursor and selection, kept by the field's model so they survive
// every rebuild. The cursor and the anchor are positions in the text; they differ while a part
// is selected.
class TextEditingController {
public:
    const QString &text() const { return m_text; }
    int cursor() const { return m_cursor; }
    int anchor() const { return m_anchor; }

    // A new text puts the cursor at its end.
    void setText(const QString &text);
    // Positions outside the text are moved to its nearest end.
    void setSelection(int anchor, int cursor);
    // The user's edit: the text and where the cursor stands after it.
    void edited(const QString &text, int anchor, int cursor);

private:
    int clamp(int position) const;

    QString m_text;
    int m_cursor = 0;
    int m_anchor = 0;
};
