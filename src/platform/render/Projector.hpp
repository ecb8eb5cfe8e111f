#pragma once

#include "platform/render/Renderer.hpp"
#include "platform/render/Sprite.hpp"

/// Throws a square picture, such as a blob of shadow, along the z axis onto the plane z = 0.
class Projector : public Renderer {
public:
    Ref<Sprite> sprite;
    bool isOrthographic = true;
    /// Half the picture's side in world units, whatever the object's scale.
    float orthographicSize = 0.5f;
    /// In degrees. Unless it is orthographic, the picture grows with the distance from the plane.
    float fieldOfView = 60;

    void Draw(DrawList& list) override;
};
