/*
 * Builds conditions and records them as the ways in and out of a state. Nothing is tested here: a
 * call appends to `entries_` or `exits_`, or sets how the clip plays, and hands back the same
 * state so that calls can be chained. Since the first transition that applies is taken, the order
 * of the calls is the order of precedence.
 */
#include "platform/animation/AnimatorState.hpp"

namespace If {

AnimatorCondition Trigger(std::string trigger) {
    return {std::move(trigger), AnimatorCondition::Test::Trigger};
}

AnimatorCondition On(std::string flag) {
    // `SetBool` stores a flag as the number 1 or 0, so a flag needs no test of its own.
    return Equal(std::move(flag), 1);
}

AnimatorCondition Off(std::string flag) {
    return Equal(std::move(flag), 0);
}

AnimatorCondition Equal(std::string parameter, int value) {
    return {std::move(parameter), AnimatorCondition::Test::Equal, static_cast<float>(value)};
}

AnimatorCondition Above(std::string parameter, float value) {
    return {std::move(parameter), AnimatorCondition::Test::Above, value};
}

AnimatorCondition Below(std::string parameter, float value) {
    return {std::move(parameter), AnimatorCondition::Test::Below, value};
}

}  // namespace If

AnimatorState::AnimatorState(Clip clip, int layer) : clip_(std::make_shared<Clip>(std::move(clip))), layer_(layer) {}

AnimatorState& AnimatorState::OnTrigger(std::string trigger) {
    return When(If::Trigger(std::move(trigger)));
}

AnimatorState& AnimatorState::When(AnimatorCondition condition) {
    entries_.push_back(std::move(condition));
    return *this;
}

AnimatorState& AnimatorState::While(const std::string& flag) {
    // The empty name stands for the layer's first state. The exit does not wait for the end, so
    // the clip is left partway when the flag goes off.
    return When(If::On(flag)).To({}, If::Off(flag));
}

AnimatorState& AnimatorState::To(std::string state, AnimatorCondition condition) {
    exits_.push_back({.state = std::move(state), .condition = std::move(condition)});
    return *this;
}

AnimatorState& AnimatorState::Then(std::string state) {
    exits_.push_back({.state = std::move(state), .waitsForEnd = true});
    return *this;
}

AnimatorState& AnimatorState::Then(std::string state, AnimatorCondition condition) {
    exits_.push_back({.state = std::move(state), .condition = std::move(condition), .waitsForEnd = true});
    return *this;
}

AnimatorState& AnimatorState::FadeIn(float seconds) {
    fade_ = seconds;
    return *this;
}

AnimatorState& AnimatorState::Speed(float speed) {
    speed_ = speed;
    return *this;
}

AnimatorState& AnimatorState::SpeedFrom(std::string parameter) {
    speedParameter_ = std::move(parameter);
    return *this;
}

AnimatorState& AnimatorState::PhaseFrom(std::string parameter) {
    phaseParameter_ = std::move(parameter);
    return *this;
}

bool AnimatorState::Names(std::string_view parameter) const {
    // An exit made by `Then(state)` has no condition, so the optional must be checked before its
    // parameter is read.
    const auto isTestedBy = [&](const Exit& exit) { return exit.condition && exit.condition->parameter == parameter; };
    return parameter == speedParameter_ || parameter == phaseParameter_ || std::ranges::any_of(exits_, isTestedBy) ||
           std::ranges::find(entries_, parameter, &AnimatorCondition::parameter) != entries_.end();
}
