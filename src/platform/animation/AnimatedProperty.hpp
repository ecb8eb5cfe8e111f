#pragma once

#include "platform/core/Color.hpp"
#include "platform/core/Ref.hpp"

#include <cstdint>

class SceneObject;

/// The numbers of an object that clips and tweens can change without being told how.
enum class ObjectProperty : std::uint8_t {
    X,
    Y,
    Angle,
    ScaleX,
    ScaleY,
    Width,
    Height,
    Red,
    Green,
    Blue,
    Alpha,
    Active,
    /// The local position's z, also of an interface object.
    Z,
};

/// One such number of one object. Position and size are those of the object's `UiRect` when it has one; colour is that
/// of its graphic or sprite renderer. The alpha of an interface object fades its children too.
class AnimatedProperty {
public:
    /// Fails when the object has nothing that could show the property.
    AnimatedProperty(SceneObject& object, ObjectProperty property);

    bool Is(const SceneObject& object, ObjectProperty property) const;
    bool IsAlive() const { return static_cast<bool>(holder_); }
    float Get() const;
    void Set(float value) const;

private:
    /// The field of a component that holds the property; null for those of the object itself.
    float* FindField();
    float* FindColorField(float Color::* channel);

    Ref<SceneObject> object_;
    ObjectProperty property_;
    /// The object, or the component that has `field_`.
    Ref<Referent> holder_;
    float* field_ = nullptr;
};

/// For a component that wants to know when a clip has driven one of its fields.
class IAnimationListener {
public:
    virtual void HandleAnimated() = 0;

protected:
    ~IAnimationListener() = default;
};
