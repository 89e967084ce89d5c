#pragma once

#include "uiutilandroid/ImageView.h"
#include "uiutilandroid/Twin.h"

#include <QSize>

#include <cstdint>

class MyImageSearchDataStore;
class MyImageSearchSubPanel;
class WidgetState;

// One cell of the picture grid: the preview, which a tap chooses.
class MyImageSearchItemLayout {
public:
    MyImageSearchItemLayout(WidgetState *state, MyImageSearchSubPanel &search);

    Twin build();
    // Sizes the picture, starts loading the row's preview and makes a tap choose the row.
    void myValueInit(const MyImageSearchDataStore &table, int64_t row);

    // In portrait half the short screen side wide, in landscape a third of the long side; 1.5
    // times as wide as high.
    static QSize pictureSize(bool portrait, int shortSide, int longSide);

    ImageView imageSearchItemImageButton;

private:
    WidgetState *m_state;
    MyImageSearchSubPanel &m_search;
};
