#pragma once

#include <memory>
#include <type_traits>
#include <utility>

class ViewWidget;

// A shared handle to a twin of any class, so that a build method can write children lists of
// mixed twin values: {TextViewWidget(state).text(a), SpaceWidget(8, state)}.
class Twin {
public:
    Twin() = default;
    Twin(std::shared_ptr<ViewWidget> twin) : m_twin(std::move(twin)) {}
    template <typename T, typename = std::enable_if_t<std::is_base_of_v<ViewWidget, std::decay_t<T>>>>
    Twin(T &&twin) : m_twin(std::make_shared<std::decay_t<T>>(std::forward<T>(twin)))
    {
    }

    ViewWidget *get() const { return m_twin.get(); }
    ViewWidget *operator->() const { return m_twin.get(); }
    ViewWidget &operator*() const { return *m_twin; }
    explicit operator bool() const { return m_twin != nullptr; }

private:
    std::shared_ptr<ViewWidget> m_twin;
};
