#pragma once

#include "platform/core/AnimationCurve.hpp"
#include "platform/core/Math.hpp"
#include "platform/scene/Component.hpp"

#include <vector>

namespace Kit {

class SplashSolo;

/// Sends short-lived objects flying along arcs from one transform to another, and keeps those that have landed for
/// the next flights.
class SplashManager : public Component {
public:
    /// The template of what flies.
    Ref<SplashSolo> splashSolo;
    /// The idle instances, the last one back on top.
    std::vector<Ref<SplashSolo>> splash_stack;
    /// Ends to try flights between while the scene is designed; hidden once it starts.
    Ref<SceneObject> dummyStart;
    Ref<SceneObject> dummyEnd;

    void CreatSplash(Ref<SceneObject> point_start, Ref<SceneObject> point_end);
    /// An idle instance, made when there is none.
    SplashSolo& Stack_Pop();
    /// Deactivates the instance and keeps it for a later flight.
    void Stack_Push(SplashSolo& instance);

protected:
    void HandleStarted() override;
};

/// One flight along a quadratic Bezier arc, whose control point is drawn at random between and above the ends, scaled
/// along a curve as it goes. The arc follows the ends as they move.
class SplashSolo : public Component {
public:
    Ref<SplashManager> splashManager;
    /// The flight lasts between x and y seconds.
    Vector2 durationRange{0.2f, 0.4f};
    float time_duration = 0;
    float time_start = 0;
    /// The control point's world height lies between x and y.
    Vector2 heightRange{0, 1};
    /// The farthest that the control point lies to either side of the line between the ends.
    float crossAmount = 2;
    Ref<SceneObject> point_start;
    Ref<SceneObject> point_end;
    Vector3 point_mid;
    /// Over the flight's time from 0 to 1.
    AnimationCurve scaleCurve;

    /// Begins a flight between the two, and activates the object.
    void SetData(SplashManager& manager, Ref<SceneObject> start, Ref<SceneObject> end);
    Vector3 PointMid_calculator() const;

protected:
    void HandleFrame() override;
};

}  // namespace Kit
