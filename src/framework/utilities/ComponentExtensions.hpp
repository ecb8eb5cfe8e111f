#pragma once

#include "platform/scene/Component.hpp"

namespace DrelkAssets::Extensions::ComponentExtensions {

/// The first `T` on the component's object that is not the component itself.
template <class T>
T* GetNonSelfComponent(const Component& component) {
    for (Component* sibling : component.Object().Components()) {
        if (T* match = sibling == &component ? nullptr : dynamic_cast<T*>(sibling)) {
            return match;
        }
    }
    return nullptr;
}

}  // namespace DrelkAssets::Extensions::ComponentExtensions
