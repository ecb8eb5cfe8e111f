#pragma once

#include "platform/scene/Component.hpp"

/// The rule of the services that no scene carries: `instance` is made on first use, on an object of its own that
/// outlives scenes, and is made again if something has destroyed it.
template <class T>
T& PersistentInstance(Ref<T>& instance, const char* objectName) {
    if (!instance) {
        SceneObject& object = SceneObject::Create(objectName);
        object.KeepAcrossScenes();
        instance = object.Add<T>();
    }
    return *instance;
}
