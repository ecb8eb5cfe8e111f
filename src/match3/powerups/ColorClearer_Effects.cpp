/*
 * Makes the visible side of the colour attack: tinted particles, arcs, and the swelling and
 * trembling of the pieces that were hit. Electrify shoots the arc and starts a routine on the
 * target that waits for the arc to arrive. That routine then animates the piece until its
 * condition fails or the item is disabled. Items are pooled, so after each pause it checks that
 * the item is still its own before touching it.
 */
#include "framework/pools/PooledParticleSystem.hpp"
#include "framework/routines/RoutineRunner.hpp"
#include "match3/engine/effects/FxManager.hpp"
#include "match3/powerups/ColorClearer.hpp"
#include "match3/presentation/powerups/ElectricityController.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Time.hpp"

namespace {

// The largest distance from the resting place on each axis.
constexpr float kJiggleReach = 0.025f;
// In units per second. At 60 frames a second a step is about 0.028, so even the longest way
// between two goals, about 0.071, takes three frames.
constexpr float kJiggleSpeed = 1.7f;

PooledParticleSystem& Tinted(PooledParticleSystem& effect, Match3::ColorMask color) {
    // An effect without a colour changer keeps its own colours.
    if (auto* changer = effect.Object().Find<ColorClearerParticleColorChanger>()) {
        changer->SetColor(color);
    }
    return effect;
}

/// Swells an object along a curve, and makes it tremble around the place where it was.
class Jiggle {
public:
    // The resting place and starting scale are read here, so this must be built when the trembling
    // begins, not when the arc is shot. The first goal is the resting place itself, so an object
    // that has not moved picks a random goal on its first step.
    Jiggle(SceneObject& object, AnimationCurve sizeCurve)
        : object_(object),
          sizeCurve_(std::move(sizeCurve)),
          startScale_(object.LocalScale()),
          rest_(object.Position()),
          goal_(rest_) {}

    void Advance(float seconds) {
        if (clock_ < sizeCurve_.Duration()) {
            // Clamping the clock makes the last step use the curve's end value exactly; after it
            // the scale is left alone.
            clock_ = std::min(clock_ + seconds, sizeCurve_.Duration());
            object_->SetLocalScale(startScale_ * sizeCurve_.Evaluate(clock_));
        }
        const Vector3 position = Math::MoveTowards(object_->Position(), goal_, kJiggleSpeed * seconds);
        object_->SetPosition(position);
        // The exact comparison relies on the move ending on the goal itself and not just near it.
        if (position == goal_) {
            // Offsets are taken from the resting place and not from the current position, so the
            // object does not wander off.
            goal_ = rest_ + Vector3{RandomOffset(), RandomOffset(), 0};
        }
    }

private:
    static float RandomOffset() { return Random::Cosmetic().Range(-kJiggleReach, kJiggleReach); }

    Ref<SceneObject> object_;
    AnimationCurve sizeCurve_;
    Vector3 startScale_;
    Vector3 rest_;
    Vector3 goal_;
    float clock_ = 0;
};

}  // namespace

Ref<PooledParticleSystem> ColorClearer::SpawnTintedAt(const Ref<PooledParticleSystem>& effect, const SceneObject& place,
                                                      ColorMask color) {
    if (!effect) {
        return nullptr;
    }
    return Tinted(effect->Create_Rotation(place), color);
}

Ref<PooledParticleSystem> ColorClearer::SpawnTintedOn(const Ref<PooledParticleSystem>& effect, SceneObject& parent,
                                                      ColorMask color) {
    if (!effect) {
        return nullptr;
    }
    PooledParticleSystem& copy = effect->Create_Parented(parent);
    // The copy hangs under the parent, so a local scale of 1 lets it follow the parent's size.
    copy.Object().SetLocalScale(1);
    return Tinted(copy, color);
}

ElectricityController* ColorClearer::CreateToTargetElectricArc(SceneObject& from, SceneObject& to, int colorID) {
    const FxProvider& fx = FxManager::Provider();
    Fx::Play(fx.colorClearerShoot_sfx);
    Fx::Vibrate(fx.colorClearerShootVibration);
    const Ref<ElectricityController>& arc = fx.colorClearerElectricityArcTemplate;
    // Sound and vibration have been started by now, whether or not there is an arc to show.
    return arc ? &arc->Create(from, to, colorID) : nullptr;
}

void ColorClearer::Electrify(SceneObject& from, Match3::GridCell& cell, ColorMask color, Ref<Referent> spell) {
    const ElectricityController* arc = CreateToTargetElectricArc(from, cell.Object(), color);
    // Without an arc there is nothing to wait for, and the jiggling starts at once.
    const float reachTime = arc ? arc->GetArcReachDuration(from.Position(), cell.Position()) : 0;
    if (cell.HasItem()) {
        // The lambda keeps its own reference, which turns false when the spell is destroyed. It
        // does not keep the spell alive.
        const auto lasts = [spell] { return static_cast<bool>(spell); };
        RoutineRunner::RunRoutine(JiggleTarget(cell.Item(), reachTime, lasts, color));
    }
}

Routine ColorClearer::JiggleTarget(Ref<IGridItem> target, float delay, std::function<bool()> condition,
                                   ColorMask colorGroup) {
    // An item that goes back to its pool may be handed out again within the frame. It is then no longer ours, and
    // neither is the particle that went back with it.
    bool isOurs = target->GetSceneObject().IsActiveSelf();
    SubscriptionScope scope;
    // The handler refers to a local flag, so scope is declared after that flag and is destroyed
    // before it.
    target->Disabled.Add(scope, [&isOurs](IGridItem& item) {
        // The exchange lets only the first disabling count. If the item is handed out again and
        // disabled once more, its glow is left to its new user.
        if (std::exchange(isOurs, false)) {
            item.SetGlow(false);
        }
    });
    if (delay > 0) {
        co_await Seconds(delay);
    }
    // The item may have been disabled during the wait, and then nothing has been spawned that
    // would need cleaning up.
    if (!isOurs) {
        co_return;
    }

    const FxProvider& fx = FxManager::Provider();
    SceneObject& object = target->GetSceneObject();
    const Ref<PooledParticleSystem> sparks = SpawnTintedOn(fx.colorClearerTargetParticleTemplate, object, colorGroup);
    target->SetGlow(true);
    Jiggle jiggle(object, fx.colorClearerHitSizeCurve);
    // An empty condition means that only the disabling of the item ends the loop.
    while (isOurs && (!condition || condition())) {
        jiggle.Advance(Time::Delta());
        co_await NextFrame();
    }

    // If the item was disabled, the handler has already put out the glow, and the sparks may
    // belong to someone else by now.
    if (isOurs) {
        target->SetGlow(false);
        if (sparks) {
            sparks->Object().SetActive(false);
        }
    }
}
