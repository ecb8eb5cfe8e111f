#pragma once

#include "framework/pools/PooledComponent.hpp"
#include "framework/values/ScriptableValue.hpp"
#include "platform/core/AnimationCurve.hpp"

namespace DrelkAssets::FlyingCanvasObject {

/// A pooled interface object that flies across the screen on top of the UI canvas, calls back, and returns to its pool.
/// Call the `Create` operations on the template. Deactivating an instance ends its flight without the callbacks.
class FlyingCanvasObject : public PooledComponent {
public:
    float duration = 0;
    /// From the flight's progress to the share of the path covered.
    AnimationCurve flyCurve;
    /// From the flight's progress to the object's scale.
    AnimationCurve scaleCurve;
    bool useBezier = true;
    /// The viewport point that the path bends towards.
    Vector3 bezierP1{0.5f, 0.5f, 0};
    bool useUnscaledTime = false;
    /// Optional: the camera that sees the world points, in place of the main one.
    Ref<Zyr::ScriptableValue::ScriptableCamera> scriptableCamera;
    /// Runs at the end of every flight, after that flight's own callback.
    Event<> onTargetReached;

    template <class T>
    T& CreateViewportToViewport(Vector3 start, Vector3 target, Action onReached = {}) {
        return Launch<T>({start, Space::Viewport}, {target, Space::Viewport}, std::move(onReached));
    }

    template <class T>
    T& CreateViewportToWorld(Vector3 start, Vector3 target, Action onReached = {}) {
        return Launch<T>({start, Space::Viewport}, {target, Space::World}, std::move(onReached));
    }

    template <class T>
    T& CreateWorldToViewport(Vector3 start, Vector3 target, Action onReached = {}) {
        return Launch<T>({start, Space::World}, {target, Space::Viewport}, std::move(onReached));
    }

    template <class T>
    T& CreateWorldToWorld(Vector3 start, Vector3 target, Action onReached = {}) {
        return Launch<T>({start, Space::World}, {target, Space::World}, std::move(onReached));
    }

    /// The object tagged "UICanvas". Fails without one.
    static SceneObject& GetParent();

    float Duration() const { return duration; }
    const AnimationCurve& FlyCurve() const { return flyCurve; }
    const AnimationCurve& ScaleCurve() const { return scaleCurve; }
    /// From 0 to 1.
    float Progress() const { return progress_; }
    Camera& UsableCamera();
    Camera& MainCamera();

    virtual void Fly(Vector3 startViewportPosition, Vector3 targetViewportPosition);

protected:
    /// Moves and scales the object until it has arrived.
    virtual Routine Fly_Internal(Vector3 start, Vector3 target, float flightDuration, AnimationCurve flightScaleCurve);
    void SetProgress(float progress) { progress_ = progress; }
    /// By the flight's clock.
    double Now() const { return useUnscaledTime ? Time::PreciseRealNow() : Time::PreciseNow(); }

private:
    enum class Space { Viewport, World };

    struct Point {
        Vector3 position;
        Space space;
    };

    template <class T>
    T& Launch(Point start, Point target, Action onReached) {
        SceneObject& parent = GetParent();
        T& instance = Get<T>();
        static_cast<FlyingCanvasObject&>(instance).TakeOff(parent, start, target, std::move(onReached));
        return instance;
    }

    void TakeOff(SceneObject& parent, Point start, Point target, Action onReached);
    Vector3 ToViewport(Point point);
    Routine FlyAndLand(Vector3 start, Vector3 target);

    float progress_ = 0;
    Ref<Camera> _mainCamera;
    Action _onTargetReached;
};

}  // namespace DrelkAssets::FlyingCanvasObject
