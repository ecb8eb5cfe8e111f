/*
 * Runs a state machine of clips, with one playhead and one current state for each layer.
 * Parameters drive it, and HandleAnimate moves it on: all layers may take a transition, then the
 * playheads advance in layer order, and Posed is raised. Entries, which can lead in from any state
 * of the same layer, are tried before the current state's exits. Changes to states and parameters
 * raise edition_, which tells ChooseEntry when its remembered result is out of date.
 */
#include "platform/animation/Animator.hpp"

#include "platform/core/Failures.hpp"
#include "platform/core/Lists.hpp"

AnimatorState& Animator::Add(Clip clip, int layer) {
    // Layers keep pointers to states, so the container must leave its elements in place as it
    // grows.
    AnimatorState& state = states_.emplace_back(std::move(clip), layer);
    ++edition_;
    // A first state on layer 2 creates layers 0 to 2; the lower two stay idle until they get a
    // state.
    while (Lists::Count(layers_) <= layer) {
        layers_.push_back({Playhead(rig_, Object())});
    }
    // The first state added to a layer is where it starts, and where an exit without a name leads.
    if (!layers_[layer].first) {
        layers_[layer].first = &state;
        if (isRunning_) {
            Enter(state, 0);
        }
    }
    return state;
}

void Animator::SetTrigger(std::string_view name) {
    // On an inactive object the trigger is stored as unset, so it does not go off when the object
    // is shown later.
    SetBool(name, Object().IsActiveInHierarchy());
}

void Animator::SetFloat(std::string_view name, float value) {
    ++edition_;
    // A parameter is created when it is first set, provided that some state names it. Until then
    // it reads as 0.
    if (const auto known = parameters_.find(name); known != parameters_.end()) {
        known->second = value;
    } else if (std::ranges::any_of(states_, [name](const AnimatorState& state) { return state.Names(name); })) {
        parameters_.emplace(name, value);
    } else {
        Failures::Report(fmt::format("{} has no parameter \"{}\"", Describe(), name));
    }
}

float Animator::GetFloat(std::string_view name) const {
    const auto known = parameters_.find(name);
    return known == parameters_.end() ? 0 : known->second;
}

// Starts the state from its beginning without a fade, even when it is already the current one.
void Animator::Play(std::string_view state) {
    if (const AnimatorState* found = Require(state)) {
        Enter(*found, 0);
    }
}

void Animator::PlayUnlessCurrent(std::string_view state) {
    if (!IsIn(state)) {
        Play(state);
    }
}

bool Animator::HasState(std::string_view state) const {
    return Find(state) != nullptr;
}

bool Animator::IsIn(std::string_view state) const {
    const AnimatorState* found = Find(state);
    return found && layers_[found->layer_].current == found;
}

std::string_view Animator::CurrentState(int layer) const {
    const Layer* running = LayerAt(layer);
    return running ? std::string_view(running->current->Name()) : std::string_view();
}

float Animator::NormalizedTime(int layer) const {
    const Layer* running = LayerAt(layer);
    // A layer with nothing running counts as played through, so code that waits for 1 is not left
    // waiting.
    return running ? running->playhead.NormalizedTime() : 1;
}

bool Animator::IsInTransition(int layer) const {
    const Layer* running = LayerAt(layer);
    return running && running->playhead.IsBlending();
}

const Animator::Layer* Animator::LayerAt(int index) const {
    return isRunning_ && Lists::HasIndex(layers_, index) && layers_[index].current ? &layers_[index] : nullptr;
}

const AnimatorState* Animator::Find(std::string_view name) const {
    const auto found = std::ranges::find(states_, name, &AnimatorState::Name);
    return found == states_.end() ? nullptr : &*found;
}

const AnimatorState* Animator::Require(std::string_view name) const {
    const AnimatorState* state = Find(name);
    if (!state) {
        Failures::Report(fmt::format("{} has no state \"{}\"", Describe(), name));
    }
    return state;
}

void Animator::HandleEnabled() {
    isRunning_ = true;
    for (const Layer& layer : layers_) {
        // A state played while the animator was disabled has been noted as current, and takes
        // precedence over the first one.
        if (const AnimatorState* state = layer.current ? layer.current : layer.first) {
            Enter(*state, 0);
        }
    }
}

void Animator::HandleDisabled() {
    isRunning_ = false;
    for (Layer& layer : layers_) {
        layer.current = nullptr;
        layer.playhead.Stop();
    }
    // The names stay known but the values return to 0, so old conditions and triggers do not carry
    // over to the next enabling.
    for (auto& [name, value] : parameters_) {
        value = 0;
    }
    ++edition_;
    rig_.Restore(Object());
}

void Animator::HandleAnimate() {
    const float delta = (unscaledTime ? Time::RealDelta() : Time::Delta()) * speed;
    // Every layer takes its transition first, so that a fade starts from the pose on show and not from what a lower
    // layer has just written.
    for (Layer& layer : layers_) {
        TakeTransition(layer);
    }
    rig_.BeginPass();
    const bool isLayered = layers_.size() > 1;
    for (Layer& layer : layers_) {
        // Tested for each layer, because advancing a lower one may switch the object off in the
        // middle of the loop.
        if (!isRunning_ || !layer.current) {
            continue;
        }
        const AnimatorState& state = *layer.current;
        // A state speed of 2 with its parameter at 0.5 plays at normal speed. A named parameter
        // that was never set reads as 0 and holds the clip still.
        const float rate = state.speed_ * (state.speedParameter_.empty() ? 1 : GetFloat(state.speedParameter_));
        const float phase = GetFloat(state.phaseParameter_);
        // Read before Advance, which may bring the playhead to rest in this very frame.
        const bool isMoving = layer.playhead.IsMoving();
        layer.playhead.Advance(delta * rate, phase);
        // A layer at a standstill holds its pose against the layers above, and under what an upper one lets go of.
        if (isLayered && !isMoving) {
            layer.playhead.Pose(phase);
        }
    }
    Posed.Raise();
}

void Animator::Enter(const AnimatorState& state, float fade) {
    Layer& layer = layers_[state.layer_];
    layer.current = &state;
    // While disabled just the choice is recorded, and HandleEnabled starts the clip.
    if (isRunning_) {
        layer.playhead.Start(state.clip_, {.loop = state.clip_->IsLooping(), .fade = fade});
        layer.playhead.Pose(GetFloat(state.phaseParameter_));
    }
}

void Animator::TakeTransition(Layer& layer) {
    if (const AnimatorState* next = isRunning_ && layer.current ? ChooseTransition(layer) : nullptr) {
        // The length of the fade belongs to the state being entered, whichever one is left.
        Enter(*next, next->fade_);
    }
}

const AnimatorState* Animator::ChooseTransition(Layer& layer) {
    if (const AnimatorState* entered = ChooseEntry(layer)) {
        return entered;
    }
    const Playhead& playhead = layer.playhead;
    // A looping clip passes its end without finishing, so one full pass counts too. The elapsed
    // time must be above 0, so that a state just entered does not count as played through.
    const bool hasPlayedThrough = playhead.IsFinished() || (playhead.Elapsed() > 0 && playhead.NormalizedTime() >= 1);
    for (const AnimatorState::Exit& exit : layer.current->exits_) {
        // The wait is tested before the condition, because Passes uses up a trigger; an exit still
        // waiting for the end must leave it set.
        if ((hasPlayedThrough || !exit.waitsForEnd) && (!exit.condition || Passes(*exit.condition))) {
            return exit.state.empty() ? layer.first : Require(exit.state);
        }
    }
    return nullptr;
}

// The ways in depend on nothing but the parameters, the states and the present state: while none of them changes, ways
// found shut stay shut, and most frames need not try them again.
const AnimatorState* Animator::ChooseEntry(Layer& layer) {
    if (layer.shutEntries == std::pair(edition_, layer.current)) {
        return nullptr;
    }
    // While the present state's own condition holds, those of later states wait; or they would take turns for ever.
    bool isHeld = false;
    // States added earlier take precedence. If A needs a value above 1 and B one above 2, a value
    // of 3 moves B to A, while A holds against B.
    for (const AnimatorState& state : states_) {
        for (const AnimatorCondition& entry : state.entries_) {
            const bool isTrigger = entry.test == AnimatorCondition::Test::Trigger;
            // Passes stands last, so that an entry of another layer, or one held back, does not
            // use up a trigger.
            if (state.layer_ != layer.current->layer_ || (isHeld && !isTrigger) || !Passes(entry)) {
                continue;
            }
            // A trigger may restart the current state. A value condition may not, or the state
            // would restart in each frame while it held.
            if (isTrigger || &state != layer.current) {
                return &state;
            }
            isHeld = true;
        }
    }
    layer.shutEntries = {edition_, layer.current};
    return nullptr;
}

bool Animator::Passes(const AnimatorCondition& condition) {
    const float value = GetFloat(condition.parameter);
    switch (condition.test) {
        case AnimatorCondition::Test::Equal:
            return value == condition.value;
        case AnimatorCondition::Test::Above:
            return value > condition.value;
        case AnimatorCondition::Test::Below:
            return value < condition.value;
        case AnimatorCondition::Test::Trigger:
            break;
    }
    // The first condition to find the trigger set takes it, so one trigger causes a single
    // transition even when several layers listen for it.
    if (value != 0) {
        ResetTrigger(condition.parameter);
    }
    return value != 0;
}
