/*
 * Keeps clips as shared entries found by name, so a player that still holds a replaced clip can
 * play it on.
 */
#include "platform/animation/ClipSet.hpp"

#include "platform/core/Failures.hpp"
#include "platform/scene/Component.hpp"

ClipSet::Entry ClipSet::Add(Clip clip) {
    // With no clip of that name, this looks for null, which the list does not hold, and erases
    // nothing.
    std::erase(clips_, Find(clip.Name()));
    return clips_.emplace_back(std::make_shared<Clip>(std::move(clip)));
}

ClipSet::Entry ClipSet::Find(std::string_view name) const {
    const auto found = std::ranges::find(clips_, name, &Clip::Name);
    return found == clips_.end() ? nullptr : *found;
}

ClipSet::Entry ClipSet::Require(std::string_view name, const Component& player) const {
    Entry clip = Find(name);
    if (!clip) {
        Failures::Report(fmt::format("{} has no clip \"{}\"", player.Describe(), name));
    }
    return clip;
}
