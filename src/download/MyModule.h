#pragma once

#include "download/MyModuleBase.h"

#include <QString>

// One entry of the module catalogue: a word-list module, an audio or picture pack or a
// dictionary. It is read from the server's catalogue and written back as the "<module>" element
// that the system database keeps per module; the two directions read each other's text unchanged.
class MyModule : public MyModuleBase {
public:
    explicit MyModule(const QString &code = QString()) { myInit(code); }

    void myInit(const QString &code);

    // The record as one "<module>" element; a record without download address or size cannot
    // be written and raises an error.
    QString getModuleXML() const;

    QString toString() const { return moduleCode; }

    // "wl", "audx", "imgx", "wdic" in any case, or "DICT"; empty counts as "DICT".
    QString type;
    bool isWithStrong = false;
};
