#pragma once

#include "platform/core/Event.hpp"
#include "platform/scene/Component.hpp"

#include <concepts>

namespace TamskAssets::FSM {

/// One state of a `StateMachine`, as a component with hooks for entering, each frame and leaving. Its one-time setup
/// runs on its first entry, whichever machine enters it.
class State : public Component {
public:
    /// Whether the one-time setup has run.
    bool m_inited = false;

    virtual void OnInit() {}
    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnExit() {}

    // What the machine calls: the setup on the first entry, then the hooks.
    void _OnEnter() {
        if (!m_inited) {
            m_inited = true;
            OnInit();
        }
        OnEnter();
    }
    void _OnUpdate() { OnUpdate(); }
    void _OnExit() { OnExit(); }
};

/// Runs one state at a time: it enters the initial state as it starts, updates the current one every frame, and
/// leaves one state for another when told to.
template <std::derived_from<State> T>
class StateMachine : public Component {
public:
    /// Set in the scene, or by `SetInitialState` before the machine starts.
    Ref<T> initialState;
    /// After every change of state.
    Event<> StateChangedEvent;

    T* CurrentState() const { return _currentState.Get(); }

    /// Makes it the initial and the current state without entering it.
    void SetInitialState(T& state) {
        initialState = state;
        _currentState = state;
    }

    /// Leaves the current state, if any, and enters the new one; changing to the current state leaves it and enters it
    /// again.
    virtual void ChangeState(T& newState) {
        if (T* current = CurrentState()) {
            current->_OnExit();
        }
        _currentState = newState;
        newState._OnEnter();
        StateChangedEvent.Raise();
    }

protected:
    void HandleCreated() override { _currentState = initialState; }
    void HandleStarted() override {
        if (T* state = initialState.Get()) {
            state->_OnEnter();
        }
    }
    void HandleFrame() override {
        if (T* state = CurrentState()) {
            state->_OnUpdate();
        }
    }

private:
    Ref<T> _currentState;
};

}  // namespace TamskAssets::FSM
