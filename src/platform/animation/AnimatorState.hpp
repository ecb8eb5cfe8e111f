#pragma once

#include "platform/animation/Clip.hpp"

#include <memory>
#include <optional>

/// A test of one of an animator's parameters. A parameter exists by being named in one.
struct AnimatorCondition {
    enum class Test : std::uint8_t { Trigger, Equal, Above, Below };

    std::string parameter;
    Test test = Test::Trigger;
    float value = 0;
};

namespace If {

/// Taking the transition uses the trigger up.
AnimatorCondition Trigger(std::string trigger);
AnimatorCondition On(std::string flag);
AnimatorCondition Off(std::string flag);
AnimatorCondition Equal(std::string parameter, int value);
AnimatorCondition Above(std::string parameter, float value);
AnimatorCondition Below(std::string parameter, float value);

}  // namespace If

/// A state of an `Animator`: a clip, whose name it takes, and the ways in and out. The first transition that applies is
/// taken; the ways in from any state are tried before the present state's ways out.
class AnimatorState {
public:
    AnimatorState(Clip clip, int layer);

    // --- Ways in, from any state of the layer ---

    /// Starts, or starts over, on the trigger of the state's own name.
    AnimatorState& OnTrigger() { return OnTrigger(Name()); }
    AnimatorState& OnTrigger(std::string trigger);
    /// Is entered whenever the condition holds. If that is so for several states, the one added first plays.
    AnimatorState& When(AnimatorCondition condition);
    /// Plays for as long as a flag is on, then goes back to the layer's first state.
    AnimatorState& While(const std::string& flag);

    // --- Ways out ---

    /// As soon as the condition holds.
    AnimatorState& To(std::string state, AnimatorCondition condition);
    /// When the clip has played through.
    AnimatorState& Then(std::string state);
    AnimatorState& Then(std::string state, AnimatorCondition condition);

    // --- How it plays ---

    /// Blends from the pose before, when entered by a transition.
    AnimatorState& FadeIn(float seconds);
    AnimatorState& Speed(float speed);
    /// Names a float parameter that multiplies the speed.
    AnimatorState& SpeedFrom(std::string parameter);
    /// Names a float parameter that shifts a loop by a share of its length, so that copies do not move in step.
    AnimatorState& PhaseFrom(std::string parameter);

    const std::string& Name() const { return clip_->Name(); }
    float Length() const { return clip_->Length(); }

private:
    friend class Animator;

    struct Exit {
        /// Empty for the layer's first state.
        std::string state;
        std::optional<AnimatorCondition> condition;
        bool waitsForEnd = false;
    };

    bool Names(std::string_view parameter) const;

    std::shared_ptr<const Clip> clip_;
    int layer_;
    std::vector<AnimatorCondition> entries_;
    std::vector<Exit> exits_;
    float fade_ = 0;
    float speed_ = 1;
    std::string speedParameter_;
    std::string phaseParameter_;
};
