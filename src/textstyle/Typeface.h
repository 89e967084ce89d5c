#pragma once

#include <QString>

// A font family by name.
class Typeface {
public:
    static Typeface create() { return Typeface(QStringLiteral("Roboto Mono")); }
    // The monospace typeface, made at its first use.
    static const Typeface &MONOSPACE()
    {
        static const Typeface monospace = create();
        return monospace;
    }

    const QString &family() const { return m_family; }

private:
    explicit Typeface(QString family) : m_family(std::move(family)) {}
    QString m_family;
};
