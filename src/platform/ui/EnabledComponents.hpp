#pragma once

#include "platform/scene/Component.hpp"

/// The first enabled component of `object` that is a `T`.
template <class T>
T* FindEnabled(const SceneObject& object) {
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        if (T* match = object.ComponentAt<T>(i); match && object.Components()[i]->IsEnabled()) {
            return match;
        }
    }
    return nullptr;
}

/// Calls `visit` with each of them. It may add and remove components.
template <class T, class Visit>
void ForEachEnabled(const SceneObject& object, Visit visit) {
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        if (T* match = object.ComponentAt<T>(i); match && object.Components()[i]->IsEnabled()) {
            visit(*match);
        }
    }
}
