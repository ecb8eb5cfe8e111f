#pragma once

#include "platform/render/Sprite.hpp"

#include <filesystem>
#include <map>
#include <set>
#include <string>

/// The baked pictures by name. A group's index is read when one of its sprites is first asked for, and a page's pixels
/// only when it is drawn.
class SpriteLibrary {
public:
    /// The game's own art.
    static SpriteLibrary& Shared();

    explicit SpriteLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// None when there is no such sprite.
    Ref<Sprite> Find(std::string_view name);
    /// Reports a missing sprite as a failure and stands in for it.
    Ref<Sprite> Get(std::string_view name);

private:
    void ReadIndex(std::string_view group);

    std::filesystem::path folder_;
    std::set<std::string, std::less<>> groupsRead_;
    std::map<std::string, Ref<Sprite>, std::less<>> sprites_;
    Ref<Sprite> standIn_;
};
