/*
 * Keeps lists of actions by event type. On and Find use the first entry of a type, while Run
 * raises each matching entry, as the public list may hold several.
 */
#include "platform/ui/PointerEventTrigger.hpp"

PointerEventTrigger::Actions& PointerEventTrigger::On(PointerEventType type) {
    Actions* actions = Find(type);
    // A std::list does not move its elements, so references handed out earlier survive this
    // append.
    return actions ? *actions : entries.emplace_back(type).actions;
}

PointerEventTrigger::Actions* PointerEventTrigger::Find(PointerEventType type) {
    const auto found = std::ranges::find(entries, type, &Entry::type);
    return found == entries.end() ? nullptr : &found->actions;
}

void PointerEventTrigger::Run(PointerEventType type, const PointerEvent& event) const {
    for (const Entry& entry : entries) {
        if (entry.type == type) {
            entry.actions.Raise(event);
        }
    }
}
