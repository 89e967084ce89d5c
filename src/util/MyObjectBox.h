#pragma once

#include "util/MyObject.h"
#include "util/Value.h"

#include <QString>

#include <memory>

// A shared object of a class that is no MyObject, held in a Value; route arguments carry the
// learner's selection and session settings this way.
template <typename T> class MyObjectBox : public MyObject {
public:
    explicit MyObjectBox(std::shared_ptr<T> object) : m_object(std::move(object)) {}

    static Value of(std::shared_ptr<T> object) { return Value(std::make_shared<MyObjectBox<T>>(std::move(object))); }
    // The object a value holds; null for any other value.
    static std::shared_ptr<T> from(const Value &value)
    {
        const auto box = value.as<MyObjectBox<T>>();
        return box ? box->m_object : nullptr;
    }

    QString toString() const override { return QStringLiteral("MyObjectBox"); }

private:
    std::shared_ptr<T> m_object;
};
