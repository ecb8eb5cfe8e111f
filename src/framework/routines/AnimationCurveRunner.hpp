#pragma once

#include "platform/core/AnimationCurve.hpp"
#include "platform/scene/Component.hpp"

namespace DrelkAssets::Utilities {

using CurveCallback = std::function<void(float)>;

/// Hands a curve's values to a callback frame by frame, in game time, and then calls `finish`. Either may be empty.
/// The first value comes a frame after the call, and `finish` a frame after the last.
class AnimationCurveRunner : public Component {
public:
    /// The run stops, unfinished, when `runner` is disabled or destroyed.
    static RoutineHandle Run(Component& runner, const AnimationCurve& curve, CurveCallback callback, Action finish = {},
                             float timeMult = 1);
    /// The run outlives its caller, so its callbacks must hold `Ref`s.
    static RoutineHandle Run_Unsafe(const AnimationCurve& curve, CurveCallback callback, Action finish = {},
                                    float timeMult = 1);
    static void Init();
    static void Stop(const RoutineHandle& handle) { handle.Stop(); }

private:
    static inline Ref<AnimationCurveRunner> instance;
};

/// The same, with the curve first.
namespace AnimationCurveRunnerExtention {

inline RoutineHandle Run(const AnimationCurve& curve, Component& runner, CurveCallback callback, Action finish = {},
                         float timeMult = 1) {
    return AnimationCurveRunner::Run(runner, curve, std::move(callback), std::move(finish), timeMult);
}

inline RoutineHandle Run(const AnimationCurve& curve, Component& runner, CurveCallback callback, float timeMult) {
    return Run(curve, runner, std::move(callback), {}, timeMult);
}

inline RoutineHandle Run_Unsafe(const AnimationCurve& curve, CurveCallback callback, Action finish = {},
                                float timeMult = 1) {
    return AnimationCurveRunner::Run_Unsafe(curve, std::move(callback), std::move(finish), timeMult);
}

inline RoutineHandle Run_Unsafe(const AnimationCurve& curve, CurveCallback callback, float timeMult) {
    return Run_Unsafe(curve, std::move(callback), {}, timeMult);
}

}  // namespace AnimationCurveRunnerExtention
}  // namespace DrelkAssets::Utilities
