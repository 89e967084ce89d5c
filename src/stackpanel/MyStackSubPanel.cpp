#include "stackpanel/MyStackSubPanel.h"

#include "stackpanel/MyStackSubPanelInterface.h"
#include "stackpanel/MyStackSubPanelState.h"
#include "util/MyException.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"
#include "util/UiContext_.h"

#include <QDebug>

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace {

QString className(const std::type_info &type)
{
    int status = 0;
    char *name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    const QString text = QString::fromLatin1(status == 0 && name ? name : type.name());
    std::free(name);
    return text;
}

} // namespace

MyStackSubPanel::MyStackSubPanel() = default;

MyStackSubPanel::~MyStackSubPanel() = default;

std::shared_ptr<MyStackSubPanelState> MyStackSubPanel::createState()
{
    m_state = std::make_shared<MyStackSubPanelState>(*this);
    return m_state;
}

MyStackSubPanelState &MyStackSubPanel::state() const
{
    if (!m_state)
        throw MyStateError(QStringLiteral("The page has not been shown yet"));
    return *m_state;
}

MyStackSubPanelInterface *MyStackSubPanel::stackInterface() { return dynamic_cast<MyStackSubPanelInterface *>(this); }

QCoro::Task<> MyStackSubPanel::dismiss(std::function<void()> callback)
{
    const auto self = shared_from_this();
    UiContext_::dismiss(state().context());
    const QString name = className(typeid(*this));
    int waited = 0;
    // A page disposed meanwhile has left too; waiting on for "POP" would only delay the callback.
    while (!m_status.contains(QStringLiteral("POP")) && m_status != DISPOSE) {
        qInfo().noquote() << "wait for dismiss" << name;
        co_await delay(100);
        waited += 100;
        if (waited > 1000) {
            qInfo().noquote() << "> 1000 wait for dismiss" << name;
            break;
        }
    }
    MyUtil::post(callback);
}

void MyStackSubPanel::endClosing()
{
    m_closing = false;
    auto waiting = std::move(m_afterClosing);
    m_afterClosing.clear();
    for (auto &action : waiting)
        action();
}

void MyStackSubPanel::whenClosed(std::function<void()> action)
{
    if (m_closing)
        m_afterClosing.push_back(std::move(action));
    else
        action();
}
