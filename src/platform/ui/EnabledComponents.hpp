#pragma once

#include "platform/scene/Component.hpp"

/// The first enabled component of `object` that is a `T`.
template <class T>
T* FindEnabled(const SceneObject& object) {
    for (Component* component : object.Components()) {
        if (T* match = component->IsEnabled() ? ComponentAs<T>(component) : nullptr) {
            return match;
        }
    }
    return nullptr;
}

/// Calls `visit` with each of them. It may add and remove components.
template <class T, class Visit>
void ForEachEnabled(const SceneObject& object, Visit visit) {
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component* component = object.Components()[i];
        if (T* match = component->IsEnabled() ? ComponentAs<T>(component) : nullptr) {
            visit(*match);
        }
    }
}
