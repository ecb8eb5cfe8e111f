#pragma once

#include "platform/core/Math.hpp"
#include "platform/core/Ref.hpp"

#include <any>
#include <functional>
#include <type_traits>
#include <vector>

class SceneObject;

namespace TamskAssets::Splash {

class ISplashObject;
class ISplashLerper;

/// Told as a splash starts or ends, with its lerper and the object that it moves.
using SplashHandler = std::function<void(ISplashLerper&, ISplashObject&)>;
/// Told of each step's t, from 0 to 1.
using SplashLoopHandler = std::function<void(float)>;

/// One timed interpolation, stepped by a splasher with t from 0 to 1.
class ISplashLerper {
public:
    virtual ~ISplashLerper() = default;

    virtual int SplashIndex() const = 0;
    virtual void SetSplashIndex(int index) = 0;
    /// In game seconds.
    virtual float Duratrion() const = 0;
    /// Whatever the caller wants to carry along with the splash.
    virtual const std::vector<std::any>& ExtraData() const = 0;
    virtual void SetExtraData(std::vector<std::any> data) = 0;
    virtual void OnSplashLoop(float t) = 0;
    virtual void OnSplashEnd() = 0;
    virtual void OnSplashStart() = 0;
    virtual const SplashLoopHandler& SplashLoopEvent() const = 0;
    virtual void SetSplashLoopEvent(SplashLoopHandler handler) = 0;
    virtual const SplashHandler& SplashStartEvent() const = 0;
    virtual void SetSplashStartEvent(SplashHandler handler) = 0;
    virtual const SplashHandler& SplashEndEvent() const = 0;
    virtual void SetSplashEndEvent(SplashHandler handler) = 0;
};

/// Keeps what every lerper carries; a lerper of its own says how long it runs and what each step does.
class SplashLerper : public ISplashLerper {
public:
    int SplashIndex() const override { return splashIndex_; }
    void SetSplashIndex(int index) override { splashIndex_ = index; }
    float Duratrion() const override { return SplashDuration(); }
    const std::vector<std::any>& ExtraData() const override { return extraData_; }
    void SetExtraData(std::vector<std::any> data) override { extraData_ = std::move(data); }
    const SplashLoopHandler& SplashLoopEvent() const override { return loopEvent_; }
    void SetSplashLoopEvent(SplashLoopHandler handler) override { loopEvent_ = std::move(handler); }
    const SplashHandler& SplashStartEvent() const override { return startEvent_; }
    void SetSplashStartEvent(SplashHandler handler) override { startEvent_ = std::move(handler); }
    const SplashHandler& SplashEndEvent() const override { return endEvent_; }
    void SetSplashEndEvent(SplashHandler handler) override { endEvent_ = std::move(handler); }

    virtual float SplashDuration() const = 0;

private:
    int splashIndex_ = 0;
    std::vector<std::any> extraData_;
    SplashLoopHandler loopEvent_;
    SplashHandler startEvent_;
    SplashHandler endEvent_;
};

/// Between two fixed vectors.
class SplashLerper_Vector3 : public SplashLerper {
public:
    using Ends = Vector3;

    Vector3 Start;
    Vector3 End;
    Vector3 CurrentValue;

    SplashLerper_Vector3(Vector3 start, Vector3 end) : Start(start), End(end) {}
};

/// Between two fixed rotations.
class SplashLerper_Quaternioin : public SplashLerper {
public:
    using Ends = Quaternion;

    Quaternion Start;
    Quaternion End;
    Quaternion CurrentValue;

    SplashLerper_Quaternioin(Quaternion start, Quaternion end) : Start(start), End(end) {}
};

/// Between what two transforms show at each step, so that the splash follows them as they move.
template <class T>
class SplashLerper_Transform : public SplashLerper {
public:
    using Ends = Ref<SceneObject>;

    Ref<SceneObject> Start;
    Ref<SceneObject> End;
    T CurrentValue{};

    SplashLerper_Transform(Ref<SceneObject> start, Ref<SceneObject> end) : Start(start), End(end) {}
};

/// What a lerper blends and how it poses its target: `Read` takes the value from an end that is an object, `Blend`
/// mixes the two ends' values, and `Pose` sets the target to the mix.
struct WorldPosition {
    static Vector3 Read(const SceneObject& end);
    static Vector3 Blend(Vector3 from, Vector3 to, float t) { return Math::Lerp(from, to, t); }
    static void Pose(SceneObject& target, Vector3 value);
};

/// Euler angles, each blended on its own, as the target's world rotation.
struct EulerWorldRotation {
    static Vector3 Blend(Vector3 from, Vector3 to, float t) { return Math::Lerp(from, to, t); }
    static void Pose(SceneObject& target, Vector3 angles);
};

struct WorldRotation {
    static Quaternion Read(const SceneObject& end);
    static Quaternion Blend(Quaternion from, Quaternion to, float t);
    static void Pose(SceneObject& target, Quaternion value);
};

struct LocalScale {
    static Vector3 Read(const SceneObject& end);
    static Vector3 Blend(Vector3 from, Vector3 to, float t) { return Math::Lerp(from, to, t); }
    static void Pose(SceneObject& target, Vector3 value);
};

/// A lerper that runs for a set time, blends its ends by `Motion` and poses a target with the blend, if it has one.
template <class Base, class Motion>
class SplashMotionLerper : public Base {
public:
    /// May be empty: the lerper then only works out its `CurrentValue`.
    Ref<SceneObject> targetTransform;
    float duration = 0;

    SplashMotionLerper(typename Base::Ends start, typename Base::Ends end, float duration,
                       Ref<SceneObject> targetTransform = nullptr)
        : Base(start, end), targetTransform(targetTransform), duration(duration) {}

    float SplashDuration() const override { return duration; }
    void OnSplashStart() override {}
    void OnSplashEnd() override {}
    void OnSplashLoop(float t) override {
        this->CurrentValue = Motion::Blend(ValueOf(this->Start), ValueOf(this->End), t);
        if (targetTransform) {
            Motion::Pose(*targetTransform, this->CurrentValue);
        }
    }

private:
    /// An end that is an object is read afresh at every step, so that the splash follows it as it moves.
    static auto ValueOf(const typename Base::Ends& end) {
        if constexpr (std::is_same_v<typename Base::Ends, Ref<SceneObject>>) {
            return Motion::Read(*end);
        } else {
            return end;
        }
    }
};

/// Moves the target's world position.
using SplashPositionLerper_Vector3 = SplashMotionLerper<SplashLerper_Vector3, WorldPosition>;
using SplashPositionLerper_Transform = SplashMotionLerper<SplashLerper_Transform<Vector3>, WorldPosition>;
/// Turns the target's world rotation.
using SplashRotationLerper_Vector3 = SplashMotionLerper<SplashLerper_Vector3, EulerWorldRotation>;
using SplashRotationLerper_Quaternioin = SplashMotionLerper<SplashLerper_Quaternioin, WorldRotation>;
using SplashRotationLerper_Transform = SplashMotionLerper<SplashLerper_Transform<Quaternion>, WorldRotation>;
/// Sets the target's local scale.
using SplashScaleLerper_Vector3 = SplashMotionLerper<SplashLerper_Vector3, LocalScale>;
using SplashScaleLerper_Transform = SplashMotionLerper<SplashLerper_Transform<Vector3>, LocalScale>;

/// The normalised straight blend of two rotations, the short way round; the identity where it would vanish.
Quaternion BlendRotations(Quaternion from, Quaternion to, float t);

}  // namespace TamskAssets::Splash
