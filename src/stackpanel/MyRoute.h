#pragma once

#include <QPointer>
#include <QWidget>

// One entry of the navigator's route stack: a full-window page or an overlay. Its widget is what
// the navigator shows for it.
class MyRoute {
public:
    virtual ~MyRoute();

    virtual bool isPageRoute() const = 0;
    QWidget *widget() const { return m_widget; }

protected:
    QPointer<QWidget> m_widget;
};
