#pragma once

#include "platform/core/Routine.hpp"
#include "platform/core/RunState.hpp"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

class Sprite;

/// Downloads the pictures that remote configuration names, and keeps them as files in the data folder. A picture that
/// cannot be used is set aside once, as `NAME.image.refused`, and that file stands for the refusal: the name is not
/// downloaded again until the record is done with it and `RemoveCachedSprite` clears both.
class DownloadAsset_GetGraphic {
public:
    /// The most bytes that a picture may hold, on its way and in the cache.
    static constexpr std::size_t kLongestPicture = 16 * 1024 * 1024;

    /// None for a name that is not a plain file name: names come from outside, and must not lead out of the folder.
    static std::optional<std::filesystem::path> GetCachePath(const std::string& graphicName);

    /// The caller owns the sprite, and gives it back with `ReleaseSprite`. A cached file that gives no sprite is set
    /// aside.
    static bool TryGetCachedSprite(const std::string& graphicName, Ref<Sprite>& graphicSprite);
    /// None when the bytes are no picture.
    static Ref<Sprite> CreateSprite(std::string_view imageBytes);
    static void ReleaseSprite(const Ref<Sprite>& sprite);
    /// Forgets the picture, and its refusal.
    static void RemoveCachedSprite(const std::string& graphicName);

    /// Downloads a picture unless it is cached, refused or on its way.
    static void PrefetchSprite(const std::string& imageUrl, const std::string& graphicName);
    static void StartOrJoinDownload(const std::string& imageUrl, const std::string& graphicName);

private:
    static Routine Download(std::string imageUrl, std::string graphicName, std::filesystem::path file);
    static void SetAside(const std::string& graphicName, std::string_view reason);

    static inline RunState<std::set<std::string>> PendingRequests;
};
