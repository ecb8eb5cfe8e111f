#pragma once

#include "kit/resources/GameResourceBase.hpp"
#include "platform/core/Event.hpp"

#include <fmt/format.h>
#include <utility>

namespace Kit {

/// A saved value of type `T`. Every write saves it and tells the listeners, also when the value stays the same.
template <class T>
class GameResource : public GameResourceBase {
public:
    /// While nothing is saved.
    T defaultValue{};
    /// With the new value.
    Event<T> listener;

    virtual T value() const { return _value; }
    virtual void setValue(T newValue) {
        T previous = std::exchange(_value, newValue);
        SaveValue();
        OnValueChanged(previous, _value);
        listener.Raise(_value);
    }

    std::string ValueString() const override { return fmt::format("{}", _value); }
    void ClearEvents() override { listener.Clear(); }
    void OnAwake() override { _value = LoadValue(); }

    template <class Owner, class Handler>
    void RegisterListener(Owner& owner, Handler handler) {
        listener.Add(owner, handler);
    }
    template <class Owner, class Method>
    void UnRegisterListener(const Owner& owner, Method method) {
        listener.Remove(owner, method);
    }

protected:
    virtual T LoadValue() = 0;
    virtual void SaveValue() = 0;
    virtual void OnValueChanged(const T& /*previous*/, const T& /*current*/) {}

    T _value{};
};

}  // namespace Kit
