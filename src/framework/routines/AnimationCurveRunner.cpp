/*
 * Plays a curve as a coroutine on a component, or on a shared persistent one for `Run_Unsafe`.
 */
#include "framework/routines/AnimationCurveRunner.hpp"

#include "framework/utilities/PersistentInstance.hpp"

namespace DrelkAssets::Utilities {
namespace {

// The parameters are taken by value because the routine outlives the call that starts it.
Routine FollowCurve(AnimationCurve curve, CurveCallback callback, Action finish, float timeMult) {
    co_await NextFrame();
    const float duration = curve.Duration();
    for (float time = 0; time < duration;) {
        // Time advances before the curve is read, so a duration of 1 with steps of 0.4 reads 0.4,
        // 0.8 and 1.2. A duration of 0 goes straight to `finish`, and a `timeMult` of 0 never gets
        // there.
        time += Time::Delta() * timeMult;
        if (callback) {
            callback(curve.Evaluate(time));
        }
        co_await NextFrame();
    }
    if (finish) {
        finish();
    }
}

}  // namespace

RoutineHandle AnimationCurveRunner::Run(Component& runner, const AnimationCurve& curve, CurveCallback callback,
                                        Action finish, float timeMult) {
    return runner.StartRoutine(FollowCurve(curve, std::move(callback), std::move(finish), timeMult),
                               RoutineEnds::WhenDisabled);
}

RoutineHandle AnimationCurveRunner::Run_Unsafe(const AnimationCurve& curve, CurveCallback callback, Action finish,
                                               float timeMult) {
    Init();
    return Run(*instance, curve, std::move(callback), std::move(finish), timeMult);
}

void AnimationCurveRunner::Init() {
    PersistentInstance(instance, "curveRunner");
}

}  // namespace DrelkAssets::Utilities
