/*
 * Keeps the running tweens in one list, advances them in each animate pass and then drops those
 * that are over. Start adds a tween with one part for each property, first taking that property
 * away from the tweens already listed. A tween is over once it has no parts or its object is gone,
 * and only one that reaches its full duration raises its finished event.
 */
#include "platform/animation/Tween.hpp"

#include "platform/core/Failures.hpp"
#include "platform/scene/Component.hpp"

#include <list>

/// Advances every tween of the run, from an object of its own that outlives the scenes.
class TweenRunner final : public Component {
public:
    // A list, because a handler may start a tween in the middle of a pass: adding to it moves no
    // other tween, so the one being advanced and the iterator stay valid.
    std::list<Tween> tweens;

    static TweenRunner& Instance() {
        static Ref<TweenRunner> instance;
        if (!instance) {
            SceneObject& object = SceneObject::Create("Tweens");
            object.KeepAcrossScenes();
            instance = object.Add<TweenRunner>();
        }
        return *instance;
    }

    void HandleAnimate() override {
        // The tweens that handlers start now wait for the next frame.
        auto tween = tweens.begin();
        for (std::size_t left = tweens.size(); left > 0; --left, ++tween) {
            Failures::Guard([&] { tween->Advance(); }, [] { return "A tween"; });
        }
        tweens.remove_if([](const Tween& candidate) { return candidate.IsOver(); });
    }
};

Tween& Tween::Alpha(SceneObject& object, float to, float duration) {
    return Start(object, duration, {{ObjectProperty::Alpha, to}});
}

Tween& Tween::Move(SceneObject& object, Vector2 to, float duration) {
    return Start(object, duration, {{ObjectProperty::X, to.x}, {ObjectProperty::Y, to.y}});
}

Tween& Tween::Move3D(SceneObject& object, Vector3 to, float duration) {
    return Start(object, duration, {{ObjectProperty::X, to.x}, {ObjectProperty::Y, to.y}, {ObjectProperty::Z, to.z}});
}

Tween& Tween::Scale(SceneObject& object, float to, float duration) {
    return Start(object, duration, {{ObjectProperty::ScaleX, to}, {ObjectProperty::ScaleY, to}});
}

Tween& Tween::Rotate(SceneObject& object, float toDegrees, float duration) {
    return Start(object, duration, {{ObjectProperty::Angle, toDegrees}});
}

void Tween::StopAll(const SceneObject& object) {
    for (Tween& tween : TweenRunner::Instance().tweens) {
        if (tween.object_ == &object) {
            // Only marks the tween as over. Erasing it here could pull it from under a pass in
            // progress; the next removal in HandleAnimate takes it out.
            tween.object_ = nullptr;
        }
    }
}

Tween& Tween::Delay(float seconds) {
    delay_ = seconds;
    return *this;
}

Tween& Tween::With(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::Unscaled() {
    isUnscaled_ = true;
    return *this;
}

Tween& Tween::Start(SceneObject& object, float duration, std::initializer_list<Goal> goals) {
    std::list<Tween>& tweens = TweenRunner::Instance().tweens;
    Tween tween;
    tween.object_ = object;
    tween.duration_ = duration;
    for (const Goal& goal : goals) {
        tween.parts_.push_back({AnimatedProperty(object, goal.property), goal.value});
        for (Tween& other : tweens) {
            // Only the shared property is taken: a Move whose X is replaced still eases Y. A tween
            // left without parts ends without its finished handlers.
            std::erase_if(other.parts_, [&](const Part& part) { return part.property.Is(object, goal.property); });
        }
    }
    return tweens.emplace_back(std::move(tween));
}

void Tween::Advance() {
    elapsed_ += isUnscaled_ ? Time::RealDelta() : Time::Delta();
    std::erase_if(parts_, [](const Part& part) { return !part.property.IsAlive(); });
    if (IsOver() || elapsed_ < delay_) {
        return;
    }
    // Time past the delay counts at once: with a delay of 0.25 and 0.3 elapsed, the first step is
    // already 0.05 seconds in.
    const float progress = Math::Progress(elapsed_ - delay_, duration_);
    for (Part& part : parts_) {
        if (!part.from) {
            part.from = part.property.Get();
        }
        // The last step sets the target itself, so neither rounding nor the ease's shape can leave
        // the property beside it.
        part.property.Set(progress < 1 ? Math::LerpUnclamped(*part.from, part.to, Eased(ease_, progress)) : part.to);
    }
    if (progress >= 1) {
        // Cleared before the handlers run, so the tween already counts as over and cannot finish
        // twice.
        parts_.clear();
        finished_.Raise();
    }
}
