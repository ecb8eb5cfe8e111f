/*
 * Keeps an event's handlers in a shared list that is copied before a change whenever someone else
 * holds it, so a holder can walk its snapshot undisturbed. Changes go through EntriesToChange, and
 * an event without handlers may have no list.
 */
#include "platform/core/Event.hpp"

#include <algorithm>

bool EventBase::HasHandlers() const {
    return entries_ && std::ranges::any_of(*entries_, &Entry::IsAlive);
}

std::vector<EventBase::Entry>& EventBase::EntriesToChange() {
    if (!entries_) {
        entries_ = std::make_shared<std::vector<Entry>>();
    } else if (entries_.use_count() > 1) {
        entries_ = std::make_shared<std::vector<Entry>>(*entries_);
    }
    return *entries_;
}

void EventBase::Append(Entry entry) {
    std::vector<Entry>& entries = EntriesToChange();
    // Dead entries are swept only when the list is full, which may spare it from growing.
    if (entries.size() == entries.capacity()) {
        std::erase_if(entries, [](const Entry& old) { return !old.IsAlive(); });
    }
    entries.push_back(std::move(entry));
}

void EventBase::AppendAll(const EventBase& other) {
    // The snapshot keeps the walk valid even when other is this event.
    if (const auto snapshot = other.entries_) {
        for (const Entry& entry : *snapshot) {
            Append(entry);
        }
    }
}

void EventBase::RemoveLast(Identity owner, Key key) {
    for (std::size_t i = entries_ ? entries_->size() : 0; i-- > 0;) {
        if ((*entries_)[i].owner == owner && (*entries_)[i].key == key) {
            // The list may be a fresh copy now, but index i still fits.
            std::vector<Entry>& entries = EntriesToChange();
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

void EventBase::RemoveOwner(Identity owner) {
    const auto isOwned = [owner](const Entry& entry) { return entry.owner == owner; };
    // Looks first, so that a shared list is not copied for nothing.
    if (entries_ && std::ranges::any_of(*entries_, isOwned)) {
        std::erase_if(EntriesToChange(), isOwned);
    }
}
