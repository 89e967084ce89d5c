#pragma once

#include "util/MyObject.h"
#include "util/Value.h"

#include <functional>
#include <memory>

// A function without arguments held in a Value, as route arguments such as "runAfterOpen" carry it.
class MyRunnable : public MyObject {
public:
    explicit MyRunnable(std::function<void()> action) : m_action(std::move(action)) {}

    static Value of(std::function<void()> action) { return Value(std::make_shared<MyRunnable>(std::move(action))); }
    // The function a value holds; an empty function for any other value.
    static std::function<void()> from(const Value &value)
    {
        const auto runnable = value.as<MyRunnable>();
        return runnable ? runnable->m_action : std::function<void()>();
    }

    void run() const
    {
        if (m_action)
            m_action();
    }
    QString toString() const override { return QStringLiteral("MyRunnable"); }

private:
    std::function<void()> m_action;
};
