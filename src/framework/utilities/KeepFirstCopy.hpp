#pragma once

#include "platform/scene/Component.hpp"

/// The rule of the services that scenes carry: the first copy becomes `instance` and outlives its scene, and a later
/// copy destroys its object at once. Says whether `copy` is the one that stays.
template <class T>
bool KeepFirstCopy(Ref<T>& instance, T& copy) {
    if (instance && instance.Get() != &copy) {
        copy.Object().DestroyImmediately();
        return false;
    }
    instance = copy;
    if (copy.Object().Parent()) {
        copy.Object().SetParent(nullptr);
    }
    copy.Object().KeepAcrossScenes();
    return true;
}
