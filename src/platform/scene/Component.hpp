#pragma once

#include "platform/core/Event.hpp"
#include "platform/core/RoutineScheduler.hpp"
#include "platform/core/Time.hpp"
#include "platform/scene/SceneObject.hpp"

#include <array>

/// What else ends a routine, besides its object being deactivated or destroyed.
enum class RoutineEnds { WithObject, WhenDisabled };

/// One behaviour of a scene object. Override the steps that you need; the runtime calls them in this order:
///
///     created, enabled                  inside the call that first activates the object, once it is wholly wired
///     started                           before its first fixed or frame step
///     fixed step, frame, (routines), animate, late frame           each frame while enabled
///     disabled, destroyed
///
/// Constructors and destructors do no game work. An exception in a step is counted as a failure and play goes on.
class Component : public RoutineHost, public InObjectHeap {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *object_; }
    std::string Describe() const override;

    /// The component's own switch. It runs steps only while its object is active too.
    bool IsEnabled() const { return isEnabled_; }
    void SetEnabled(bool isEnabled);
    bool IsActiveAndEnabled() const { return isEnabled_ && object_->IsActiveInHierarchy(); }

    /// Runs a routine to its first wait. Starting one on an inactive object is a failure.
    RoutineHandle StartRoutine(Routine routine, RoutineEnds ends = RoutineEnds::WithObject);
    /// Stops the routine that `handle` holds, if any, and starts this one in its place.
    void RestartRoutine(RoutineHandle& handle, Routine routine);
    void StopAllRoutines();
    /// Runs an action after so many game seconds, as a routine of this component.
    RoutineHandle RunAfter(float seconds, Action action);

    /// Removes this component (not its object) at the end of the frame.
    void Destroy();
    void DestroyImmediately();

    virtual void HandleCreated() {}
    virtual void HandleEnabled() {}
    virtual void HandleStarted() {}
    virtual void HandleFixedStep() {}
    virtual void HandleFrame() {}
    /// For the platform's animators and the like, which pose objects after the game has had its say.
    virtual void HandleAnimate() {}
    virtual void HandleLateFrame() {}
    virtual void HandleDisabled() {}
    /// Only for a component that was created.
    virtual void HandleDestroyed() {}

    // Sent to every created component of an active object.
    virtual void HandleApplicationPause(bool /*isPaused*/) {}
    virtual void HandleApplicationFocus(bool /*hasFocus*/) {}
    virtual void HandleApplicationQuit() {}
    /// The object or one of its ancestors has a new parent.
    virtual void HandleParentChanged() {}
    /// A child was added, removed, reordered, activated or deactivated.
    virtual void HandleChildrenChanged() {}
    /// The size or pivot of the object's `UiRect` changed.
    virtual void HandleRectChanged() {}

private:
    friend class SceneObject;
    friend class World;
    template <class T>
    friend T* ComponentAs(Component* component);
    template <class T>
    friend T* ComponentAs(Component* const& component, std::size_t classNumber);

    struct RunningRoutine {
        RoutineHandle handle;
        RoutineEnds ends;
    };

    static constexpr int kNotListed = -1;

    /// Runs whichever of created, enabled and disabled it takes to match the object's state.
    void CatchUp();
    void RunStep(void (Component::*step)());
    void StopRoutinesThatEndWhenDisabled();

    // The three stages of being destroyed.
    void Retire();
    void RunDestroyedStep();
    void Bury();

    SceneObject* object_ = nullptr;
    ComponentClass class_;
    bool isEnabled_ = true;
    bool isCreated_ = false;
    bool isStarted_ = false;
    bool isLive_ = false;
    bool isDying_ = false;
    std::array<int, kFrameStepCount> placeInStepList_{kNotListed, kNotListed, kNotListed, kNotListed};
    std::vector<RunningRoutine> routines_;
};

// A step that `T` does not override is still a member of `Component`; an override is of another class, or private.
using InheritedStep = void (Component::*)();
template <class T>
concept InheritsFixedStep = std::same_as<decltype(&T::HandleFixedStep), InheritedStep>;
template <class T>
concept InheritsFrame = std::same_as<decltype(&T::HandleFrame), InheritedStep>;
template <class T>
concept InheritsAnimate = std::same_as<decltype(&T::HandleAnimate), InheritedStep>;
template <class T>
concept InheritsLateFrame = std::same_as<decltype(&T::HandleLateFrame), InheritedStep>;

template <class T>
constexpr FrameStepSet FrameStepsOf() {
    const std::array<bool, kFrameStepCount> isInherited{InheritsFixedStep<T>, InheritsFrame<T>, InheritsAnimate<T>,
                                                        InheritsLateFrame<T>};
    FrameStepSet steps = 0;
    for (int step = 0; step < kFrameStepCount; ++step) {
        steps |= isInherited[step] ? 0 : 1 << step;
    }
    return steps;
}

std::size_t NextComponentClassNumber();

template <class T>
ComponentClass ClassOf() {
    static const std::size_t number = NextComponentClassNumber();
    return {number, FrameStepsOf<T>()};
}

/// For one wanted type: where it lies within each class of component, in bytes from the `Component` part.
class ComponentOffsets {
public:
    static constexpr int kAbsent = -0x7FFF'FFFE;
    static constexpr int kUnknown = -0x7FFF'FFFF;

    int& For(std::size_t classNumber) {
        return classNumber < offsets_.size() ? offsets_[classNumber] : Grow(classNumber);
    }

private:
    int& Grow(std::size_t classNumber);

    std::vector<int> offsets_;
};

template <class T>
inline constinit ComponentOffsets offsetsOf;

template <class T>
T* ComponentAs(Component* const& component, std::size_t classNumber) {
    int& offset = offsetsOf<T>.For(classNumber);
    // Not even the pointer is read for a class that is known to be no `T`.
    if (offset == ComponentOffsets::kAbsent) {
        return nullptr;
    }
    char* bytes = reinterpret_cast<char*>(component);
    if (offset == ComponentOffsets::kUnknown) {
        const auto* match = reinterpret_cast<const char*>(dynamic_cast<T*>(component));
        offset = match ? static_cast<int>(match - bytes) : ComponentOffsets::kAbsent;
    }
    return offset == ComponentOffsets::kAbsent ? nullptr : reinterpret_cast<T*>(bytes + offset);
}

template <class T>
T* ComponentAs(Component* component) {
    return ComponentAs<T>(component, component->class_.number);
}
