#pragma once

#include "platform/scene/Component.hpp"

namespace DrelkAssets::FSM {

/// A state of a `StateMachine`.
class State : public Component {
public:
    virtual void Enter() {}
    /// Every frame while it is the current state.
    virtual void Execute() {}
    virtual void Exit() {}
};

/// Runs one state at a time. Without a state it does nothing.
template <class T>
class StateMachine : public Component {
public:
    Ref<T> initialState;

    virtual T* CurrentState() const { return _currentState.Get(); }

    /// Setting the current state leaves it and enters it again.
    virtual void SetCurrentState(Ref<T> state) {
        if (_currentState) {
            _currentState->Exit();
        }
        _currentState = state;
        if (state) {
            state->Enter();
        }
    }

    void HandleCreated() override { SetCurrentState(initialState); }

    void HandleFrame() override {
        if (T* state = CurrentState()) {
            state->Execute();
        }
    }

private:
    Ref<T> _currentState;
};

}  // namespace DrelkAssets::FSM
