#pragma once

#include <QSize>

class MyStackSubPanel;

// The picture over the top of the learning start screen and of a quiz's start page: as wide as
// the window's shorter side and 1.9 times less high in portrait, the longer side and 3.8 times
// less high in landscape, whole pixels.
class MyLearnHeaderPicture {
public:
    // Measured on the window that shows the page (the last window size while it shows none).
    static QSize size(const MyStackSubPanel &page);
};
