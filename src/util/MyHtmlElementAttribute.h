#pragma once

#include <QString>

// One attribute of a tag: the name as written (case kept) and the value without its quotes.
class MyHtmlElementAttribute {
public:
    QString name;
    QString value;

    QString toString() const { return name + u'=' + value; }
};
