#pragma once

#include "platform/animation/AnimatorState.hpp"
#include "platform/animation/Playhead.hpp"
#include "platform/animation/Rig.hpp"
#include "platform/scene/Component.hpp"

#include <list>
#include <map>

/// A state machine of clips, steered by triggers, flags and numbers.
///
///     auto& animator = root.Add<Animator>();
///     animator.Add(Clip("Idle"));                                  // the first state of a layer is where it starts
///     animator.Add(HitClip()).OnTrigger().Then("Idle");
///     animator.Add(SpinClip().Loop()).While("Working").FadeIn(0.1f);
///
/// What a state has moved goes back to rest in a state that does not move it. Being disabled puts everything at rest
/// and forgets the parameters, so a pooled object starts afresh. An unknown state or parameter is a counted failure.
class Animator final : public Component {
public:
    float speed = 1;
    /// Plays on while the game is paused.
    bool unscaledTime = false;
    /// Raised each frame once the clips have had their say: the moment to aim a limb at something.
    Event<> Posed;

    /// Layers play side by side; a higher one wins where both move the same thing.
    AnimatorState& Add(Clip clip, int layer = 0);

    /// Waits until a transition uses it. On an inactive object it is lost.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    float GetFloat(std::string_view name) const;

    /// Cuts to a state, on whichever layer has it, and starts it over. While inactive, it is where the layer will
    /// start.
    void Play(std::string_view state);
    /// The same, except that a state which is playing already goes on.
    void PlayUnlessCurrent(std::string_view state);

    bool HasState(std::string_view state) const;
    bool IsIn(std::string_view state) const;
    /// Empty while the animator is not running.
    std::string_view CurrentState(int layer = 0) const;
    /// 1 at the end of the present state's clip, and growing after that.
    float NormalizedTime(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;

    void HandleEnabled() override;
    void HandleAnimate() override;
    void HandleDisabled() override;

private:
    struct Layer {
        Playhead playhead;
        const AnimatorState* first = nullptr;
        const AnimatorState* current = nullptr;
        /// The edition of the parameters and the present state with which no way in applied.
        std::pair<std::uint64_t, const AnimatorState*> shutEntries;
    };

    const AnimatorState* Find(std::string_view name) const;
    const AnimatorState* Require(std::string_view name) const;
    const Layer* LayerAt(int index) const;
    void Enter(const AnimatorState& state, float fade);
    void TakeTransition(Layer& layer);
    const AnimatorState* ChooseTransition(Layer& layer);
    const AnimatorState* ChooseEntry(Layer& layer);
    bool Passes(const AnimatorCondition& condition);

    Rig rig_;
    std::list<AnimatorState> states_;
    std::vector<Layer> layers_;
    std::map<std::string, float, std::less<>> parameters_;
    /// Goes up whenever a parameter or a state may have changed.
    std::uint64_t edition_ = 1;
    bool isRunning_ = false;
};
