#pragma once

#include "platform/core/Routine.hpp"
#include "platform/core/RunState.hpp"

#include <filesystem>
#include <optional>
#include <set>
#include <string>

class Sprite;

/// Downloads the pictures that remote configuration names, and keeps them as files in the data folder.
class DownloadAsset_GetGraphic {
public:
    /// None for a name that is not a plain file name: names come from outside, and must not lead out of the folder.
    static std::optional<std::filesystem::path> GetCachePath(const std::string& graphicName);

    /// The caller owns the sprite, and gives it back with `ReleaseSprite`.
    static bool TryGetCachedSprite(const std::string& graphicName, Ref<Sprite>& graphicSprite);
    /// None when the bytes are no picture.
    static Ref<Sprite> CreateSprite(std::string_view imageBytes);
    static void ReleaseSprite(const Ref<Sprite>& sprite);
    static void RemoveCachedSprite(const std::string& graphicName);

    /// Downloads a picture unless it is cached or on its way.
    static void PrefetchSprite(const std::string& imageUrl, const std::string& graphicName);
    static void StartOrJoinDownload(const std::string& imageUrl, const std::string& graphicName);

private:
    static Routine Download(std::string imageUrl, std::string graphicName, std::filesystem::path file);

    static inline RunState<std::set<std::string>> PendingRequests;
};
