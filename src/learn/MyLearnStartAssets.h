#pragma once

// The drawings of the learning start screen and its message and count-down pages live in their
// own resource file; a static library must register it before its pictures are read.
class MyLearnStartAssets {
public:
    static void registerAssets();
};
