#pragma once

class MyDb;

// Orders database objects by module code (code units, case-sensitive); null sorts last.
class MyDbOrderComparator {
public:
    static int compare(MyDb *a, MyDb *b);
};
