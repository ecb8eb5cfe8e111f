#pragma once

#include "platform/animation/Clip.hpp"

#include <memory>

/// A player's clips, by name.
class ClipSet {
public:
    using Entry = std::shared_ptr<const Clip>;

    /// Replaces a clip of the same name.
    Entry Add(Clip clip);
    /// Null when there is none.
    Entry Find(std::string_view name) const;
    /// Reports a missing clip as a failure of `player`.
    Entry Require(std::string_view name, const Component& player) const;

private:
    std::vector<Entry> clips_;
};
