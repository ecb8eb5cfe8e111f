#pragma once

#include "framework/pools/PooledComponent.hpp"

class Renderer;

namespace DrelkAssets::Tutorial {

/// A pooled line of scrolling dashes between two objects of the world.
class TutorialDash : public PooledComponent {
public:
    /// Is stretched along its z axis from one point to the other.
    Ref<SceneObject> dashHolder;
    /// Draws a repeating texture.
    Ref<Renderer> dashRenderer;
    /// The width of the line, and the length of one dash.
    float scale = 0;
    // The line shows only at a length between these.
    float minDistance = 0;
    float maxDistance = 0;
    /// Dashes per frame.
    float scrollSpeed = 0;

    /// Called on the template.
    TutorialDash& Create(SceneObject& start, SceneObject& finish);

    SceneObject* StartPoint() const { return _startPoint.Get(); }
    void SetStartPoint(SceneObject* point);
    SceneObject* FinishPoint() const { return _finishPoint.Get(); }
    void SetFinishPoint(SceneObject* point);

    void HandleCreated() override { yPosDash = dashHolder->LocalPosition().y; }
    void HandleFrame() override { UpdateLine(); }

private:
    void UpdateLine();

    Ref<SceneObject> _startPoint;
    Ref<SceneObject> _finishPoint;
    float yPosDash = 0;
};

}  // namespace DrelkAssets::Tutorial
