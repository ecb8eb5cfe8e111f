/*
 * Moves a rope node along a fixed direction for a set time, frame by frame, and then calls the
 * callback if there is one.
 */
#include "match3/presentation/rope/Push.hpp"

#include "platform/core/Time.hpp"

namespace Rope {
namespace {

Routine PushNode(Push push, Ref<VerletNode> node, Action onFinished) {
    co_await NextFrame();
    const Vector2 direction = Math::Normalized(push.direction);
    const float startTime = Time::Now();
    while (true) {
        const float t = Math::Progress(Time::Now() - startTime, push.duration);
        if (node) {
            // At magnitude 2 and multiplier 0.5, a frame of 0.02 s moves the node 0.02 units.
            node->position += direction * (Time::Delta() * push.multiplierOverTime.Evaluate(t) * push.magnitude);
        }
        if (t >= 1) {
            break;
        }
        co_await NextFrame();
    }
    if (onFinished) {
        onFinished();
    }
}

}  // namespace

Routine Push::Apply(Ref<VerletNode> node, Action onFinished) const {
    return PushNode(*this, node, std::move(onFinished));
}

}  // namespace Rope
