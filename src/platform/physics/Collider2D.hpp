#pragma once

#include "platform/scene/Component.hpp"

/// A flat shape in the x-y plane, found by `Physics::OverlapCircle` while it is enabled.
class Collider2D : public Component {
public:
    Vector2 offset;

    virtual bool OverlapsCircle(Vector2 position, float radius) const = 0;

    void HandleEnabled() override;
    void HandleDisabled() override;
};

class CircleCollider2D final : public Collider2D {
public:
    float radius = 0.5f;

    bool OverlapsCircle(Vector2 position, float otherRadius) const override;
};

class BoxCollider2D final : public Collider2D {
public:
    Vector2 size{1};

    bool OverlapsCircle(Vector2 position, float radius) const override;
};
