#include "stackpanel/MyRoute.h"

MyRoute::~MyRoute()
{
    // Later, because a route may go while its own widget handles a click.
    if (m_widget)
        m_widget->deleteLater();
}
