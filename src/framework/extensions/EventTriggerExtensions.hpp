/*
 * Adds and removes listeners for one kind of event on a pointer trigger. Each operation first
 * checks its arguments through `Detail::Require`, then works on the trigger's action list for that
 * kind. Adding goes through `On`, while both removals use `Find` and do nothing when it gives no
 * list.
 */
#pragma once

#include "platform/core/Failures.hpp"
#include "platform/ui/PointerEventTrigger.hpp"

/// Listening to one kind of a trigger's pointer events. A missing trigger or call is a fault of the wiring, and fails.
namespace DrelkAssets::Extensions::EventTriggerExtensions {

namespace Detail {

// Checks only types that can be set to `nullptr`, such as references and method pointers. A lambda
// has no null state, so its check is compiled out.
template <class Argument>
void Require(const Argument& argument, const char* name) {
    if constexpr (std::is_assignable_v<Argument&, std::nullptr_t>) {
        if (!argument) {
            Fail("The argument \"{}\" is missing", name);
        }
    }
}

}  // namespace Detail

template <class Owner, class Handler>
void AddListener(const Ref<PointerEventTrigger>& eventTrigger, PointerEventType triggerType, Owner& owner,
                 Handler call) {
    Detail::Require(eventTrigger, "eventTrigger");
    Detail::Require(call, "call");
    eventTrigger->On(triggerType).Add(owner, std::move(call));
}

template <class Owner, class Method>
void RemoveListener(const Ref<PointerEventTrigger>& eventTrigger, PointerEventType triggerType, Owner& owner,
                    Method call) {
    Detail::Require(eventTrigger, "eventTrigger");
    Detail::Require(call, "call");
    if (PointerEventTrigger::Actions* actions = eventTrigger->Find(triggerType)) {
        // The owner and the method together name the listener, so pass the same pair that was
        // added.
        actions->Remove(owner, call);
    }
}

inline void RemoveAllListeners(const Ref<PointerEventTrigger>& eventTrigger, PointerEventType triggerType) {
    Detail::Require(eventTrigger, "eventTrigger");
    if (PointerEventTrigger::Actions* actions = eventTrigger->Find(triggerType)) {
        actions->Clear();
    }
}

}  // namespace DrelkAssets::Extensions::EventTriggerExtensions
