#pragma once

#include "uiutilandroid/ImageView.h"
#include "uiutilandroid/Twin.h"

#include <QSize>

#include <cstdint>

class MyImageSearchDataStore;
class QWidget;
class MyImageSearchSubPanel;
class WidgetState;

// One cell of the picture grid: the preview, which a tap chooses.
class MyImageSearchItemLayout {
public:
    MyImageSearchItemLayout(WidgetState *state, MyImageSearchSubPanel &search);

    // A cell's size: upright half the screen's short side wide, across a third of its long side;
    // 3 wide to 2 high, in whole pixels.
    static QSize cellSize(bool portrait, int shortSide, int longSide);
    static QSize cellSize(const QWidget *context);

    Twin build();
    // Starts loading the row's preview and makes a tap choose the row. The picture takes the
    // cell's size, made smaller where the grid's scroll bar leaves a tile less room.
    void myValueInit(const MyImageSearchDataStore &table, int64_t row);

    ImageView imageSearchItemImageButton;

private:
    WidgetState *m_state;
    MyImageSearchSubPanel &m_search;
};
