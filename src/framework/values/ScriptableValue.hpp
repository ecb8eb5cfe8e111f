#pragma once

#include "platform/core/Color.hpp"
#include "platform/core/Event.hpp"
#include "platform/scene/Assets.hpp"
#include "platform/scene/SceneObject.hpp"

class Camera;
class Collider;
class Sprite;

namespace Zyr::ScriptableValue {

/// An asset that holds one value and announces every write, also of the same value. It is never saved.
template <class T>
class ScriptableValue : public Asset {
public:
    T value{};
    Event<const T&> ValueChanged;

    const T& Value() const { return value; }

    void SetValue(T newValue) {
        value = newValue;
        ValueChanged.Raise(newValue);
    }

    operator const T&() const { return value; }
};

class ScriptableBool : public ScriptableValue<bool> {};
class ScriptableInt : public ScriptableValue<int> {};
class ScriptableFloat : public ScriptableValue<float> {};
class ScriptableString : public ScriptableValue<std::string> {};
class ScriptableColor : public ScriptableValue<Color> {};
class ScriptableSprite : public ScriptableValue<Ref<Sprite>> {};
class ScriptableTransform : public ScriptableValue<Ref<SceneObject>> {};
class ScriptableCamera : public ScriptableValue<Ref<Camera>> {};
class ScriptableCollider : public ScriptableValue<Ref<Collider>> {};

class ScriptableVector3 : public ScriptableValue<Vector3> {
public:
    void SetPosition(const SceneObject& transform) { SetValue(transform.Position()); }
};

struct SceneName {
    std::string scene;
};

/// Names a scene, so that everything that leads there agrees on it.
class ScriptableScene : public ScriptableValue<SceneName> {
public:
    using Scene = SceneName;

    operator const std::string&() const { return value.scene; }
};

/// A setting that is either a shared asset or a value given in place.
template <class TScriptable, class T>
struct MaybeScriptableValue {
    Ref<TScriptable> scriptableValue;
    T directValue{};

    const T& Value() const { return scriptableValue ? scriptableValue->value : directValue; }
    operator const T&() const { return Value(); }
};

}  // namespace Zyr::ScriptableValue
