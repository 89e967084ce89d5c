#pragma once

#include "util/Value.h"

#include <QString>

#include <optional>

// Helpers of the learning engine.
class MyLearnUtil {
public:
    // Words of downloaded modules have codes of the digits 0 to 9 only; own words have generated
    // codes. Null and "" are not numeric; any other value is read by its text form.
    static bool isNumericWordCode(const Value &wordCode);

    // The module code of the first registered file whose word table holds the word code: the
    // word-list modules in registry order, then the dictionaries when asked for; null when none
    // does or the code is null. A registered file without a word table raises an error.
    static std::optional<QString> getDbFileWordModuleCode(const std::optional<QString> &wordCode,
                                                          bool withDictionaries);

    // Whether the learning rows of the module must be brought in line with its installed file;
    // with update, brings them in line. No module file format yet changes the rows a learner
    // has, so there is never anything to do.
    static bool checkAndUpdateCurrentDb(const QString &moduleCode, bool update);
};
