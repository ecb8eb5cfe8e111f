#pragma once

#include "platform/animation/AnimatedProperty.hpp"
#include "platform/animation/Ease.hpp"
#include "platform/core/Event.hpp"
#include "platform/core/Math.hpp"

#include <optional>

/// Eases something from the value that it has to another one, without a clip or a player. A tween starts by being
/// made, runs whether or not its object is active, and ends with it. It replaces a tween of the same property.
///
///     Tween::Alpha(cover.Object(), 0, 0.5f).Delay(0.25f).OnFinished(*this, &Backdrop::Uncover);
class Tween {
public:
    // See `AnimatedProperty` for what these mean for each kind of object. The result is good for this frame.
    static Tween& Alpha(SceneObject& object, float to, float duration);
    static Tween& Move(SceneObject& object, Vector2 to, float duration);
    /// The local position's x, y and z, or an interface object's anchored position and its z.
    static Tween& Move3D(SceneObject& object, Vector3 to, float duration);
    static Tween& Scale(SceneObject& object, float to, float duration);
    static Tween& Rotate(SceneObject& object, float toDegrees, float duration);

    /// Ends the object's tweens where they are, without their handlers.
    static void StopAll(const SceneObject& object);

    /// The value to start from is read when the delay is over.
    Tween& Delay(float seconds);
    /// `Ease::Out` unless set.
    Tween& With(Ease ease);
    /// Runs on while the game is paused.
    Tween& Unscaled();

    /// Takes what `Event::Add` takes.
    template <class... Subscription>
    Tween& OnFinished(Subscription&&... subscription) {
        finished_.Add(std::forward<Subscription>(subscription)...);
        return *this;
    }

private:
    friend class TweenRunner;

    struct Goal {
        ObjectProperty property;
        float value;
    };

    struct Part {
        AnimatedProperty property;
        float to = 0;
        std::optional<float> from;
    };

    static Tween& Start(SceneObject& object, float duration, std::initializer_list<Goal> goals);
    void Advance();
    bool IsOver() const { return parts_.empty() || !object_; }

    Ref<SceneObject> object_;
    std::vector<Part> parts_;
    Event<> finished_;
    float duration_ = 0;
    float delay_ = 0;
    float elapsed_ = 0;
    Ease ease_ = Ease::Out;
    bool isUnscaled_ = false;
};
