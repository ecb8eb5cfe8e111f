#pragma once

#include "platform/scene/Component.hpp"

namespace Kit {

/// Keeps its object's up axis along another object's, or along the world's, after everything else has moved: a
/// label on a rolling barrel stays upright.
class UpFacer : public Component {
public:
    /// Read when this is created; none, or none then, means the world.
    Ref<SceneObject> space;
    bool hasSpace = false;

protected:
    void HandleCreated() override { hasSpace = static_cast<bool>(space); }
    void HandleLateFrame() override;
};

/// Keeps its object's forward axis along a fixed direction, after everything else has moved.
class DirectionFacer : public Component {
public:
    /// Whose axes the direction is taken in: the world's, the parent's, or those of `relativeTo`.
    enum class SpaceEnum { world = 0, self = 1, custom = 2 };

    SpaceEnum space = SpaceEnum::world;
    Ref<SceneObject> relativeTo;
    Vector3 direction = Math::kForward;

    bool IsCustom() const { return space == SpaceEnum::custom; }
    /// The direction in the world, as things stand now.
    Vector3 WorldDirection() const;

protected:
    void HandleLateFrame() override { Object().SetForward(WorldDirection()); }
};

}  // namespace Kit
