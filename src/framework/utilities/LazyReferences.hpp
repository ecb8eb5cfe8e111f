#pragma once

#include "platform/scene/Component.hpp"
#include "platform/scene/Scenes.hpp"

namespace DrelkAssets::Utilities {

/// Searches the scene for a `T` on first use and keeps the answer, even when it found nothing.
template <class T>
class AutoFindObject {
public:
    /// Without `findFirst` any `T` would do; ours is the first either way.
    explicit AutoFindObject(bool findFirst = false) : findFirst(findFirst) {}

    T* Object() {
        if (!std::exchange(initialized, true)) {
            _object = Scenes::Find<T>();
        }
        return _object.Get();
    }

    operator T*() { return Object(); }

    bool findFirst;

private:
    Ref<T> _object;
    bool initialized = false;
};

/// Takes the `T` on its owner's object on first use, adding one when there is none.
template <class T>
class AutoGetComponent {
public:
    explicit AutoGetComponent(::Component& owner) : owner(owner) {}

    T& Component() {
        if (!std::exchange(initialized, true)) {
            _component = owner->Object().template GetOrAdd<T>();
        }
        return *_component;
    }

    operator T&() { return Component(); }

private:
    Ref<::Component> owner;
    Ref<T> _component;
    bool initialized = false;
};

}  // namespace DrelkAssets::Utilities
