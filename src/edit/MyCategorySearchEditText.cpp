#include "edit/MyCategorySearchEditText.h"

#include "util/MyColor.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

void MyCategorySearchEditText::myInit(const QString &text)
{
    hint = text;
    hintColor = MyColor::MyWhite2.rgba();
    textColor = MyColor::MyGray2.rgba();
    onSubmitListener = [node = focusNode] {
        // As the Tab key moves it.
        if (QWidget *field = node->widget()) {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QCoreApplication::sendEvent(field, &tab);
        }
    };
}
