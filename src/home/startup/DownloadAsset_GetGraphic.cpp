/*
 * Moves each named picture between three states on disk: absent, cached or refused. PrefetchSprite
 * starts a download only for an absent name, and Download then writes the picture, an empty
 * refusal file, or nothing after a passing failure. TryGetCachedSprite judges the cached file
 * again by the same header test before decoding, and SetAside turns an unusable one into a
 * refusal. PendingRequests keeps a name from being downloaded twice at once.
 */
#include "home/startup/DownloadAsset_GetGraphic.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/ScopeExit.hpp"
#include "platform/core/Strings.hpp"
#include "platform/net/HttpCall.hpp"
#include "platform/render/Bitmap.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/Texture.hpp"
#include "platform/storage/DataFolder.hpp"
#include "platform/storage/GuardedFile.hpp"
#include "services/ServiceSettings.hpp"
#include "services/backend/DataBaseMaster.hpp"

#include <charconv>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kRefusedSuffix = ".refused";
constexpr std::string_view kDraftSuffix = ".part";

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    return fs::path(file.string() + std::string(suffix));
}

/// Whether anything at all lies there, a link that leads nowhere too.
bool IsTaken(const fs::path& path) {
    // A path whose status cannot be read counts as free.
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

/// Why these bytes can never be shown, judged from the header alone; empty when they may be.
std::string RefusalOf(std::string_view bytes) {
    // A picture of exactly 16777216 bytes still passes.
    if (bytes.size() > DownloadAsset_GetGraphic::kLongestPicture) {
        return fmt::format("{} bytes, more than the {} allowed", bytes.size(),
                           DownloadAsset_GetGraphic::kLongestPicture);
    }
    const auto size = Bitmap::ReadSize(bytes);
    if (!size) {
        return "not a PNG or JPEG picture";
    }
    // The sides are checked before decoding, because a small file can declare a huge picture.
    if (!Bitmap::CanDecode(*size)) {
        return fmt::format("{}x{} pixels, beyond the {} allowed a side", size->width, size->height,
                           Bitmap::kLongestSide);
    }
    return {};
}

/// Why a reply can never give a picture; empty when it may, or when it merely failed and may pass another time. A reply
/// is cut off on its way once it is longer than a picture may be, and only its length, announced or as it came, tells
/// such a failure from any other.
std::string RefusalOfReply(const HttpResponse& response) {
    constexpr int kFirstSuccess = 200;
    constexpr int kLastSuccess = 299;
    // An error status, such as 404, says nothing about the picture itself, so the name stays open
    // for another try.
    if (response.status < kFirstSuccess || response.status > kLastSuccess) {
        return {};
    }
    const std::string declared = response.Header("Content-Length");
    std::uintmax_t length = 0;
    const auto [end, error] = std::from_chars(declared.data(), declared.data() + declared.size(), length);
    // The whole header must be a number that fits. A missing header, "12abc" or an overflowing
    // value skips this test, while 20000000 is refused.
    if (error == std::errc() && end == declared.data() + declared.size() &&
        length > DownloadAsset_GetGraphic::kLongestPicture) {
        return fmt::format("{} bytes announced, more than the {} allowed", length,
                           DownloadAsset_GetGraphic::kLongestPicture);
    }
    // This catches a long body whose length was not usably announced.
    if (response.wasTooLong) {
        return fmt::format("more than the {} bytes allowed", DownloadAsset_GetGraphic::kLongestPicture);
    }
    // A reply with a success status can still have failed on its way; that gives no refusal.
    return response.Succeeded() ? RefusalOf(response.body) : std::string();
}

}  // namespace

std::optional<fs::path> DownloadAsset_GetGraphic::GetCachePath(const std::string& graphicName) {
    if (!DataFolder::IsPlainFileName(graphicName)) {
        Log::Warning("Graphic name is not a plain file name: {}", graphicName);
        return std::nullopt;
    }
    return DataFolder::Current().Path() / (graphicName + ".image");
}

bool DownloadAsset_GetGraphic::TryGetCachedSprite(const std::string& graphicName, Ref<Sprite>& graphicSprite) {
    // Cleared first, so that every failing return leaves the caller with no sprite.
    graphicSprite = nullptr;
    const auto file = GetCachePath(graphicName);
    if (!file) {
        return false;
    }
    std::optional<std::string> bytes;
    try {
        bytes = ReadGuardedFile(*file, kLongestPicture, FileLinks::Refuse);
    } catch (const StorageError& error) {
        SetAside(graphicName, error.what());
        return false;
    }
    // Having no bytes is not a refusal: nothing is set aside, and a prefetch may still fetch the
    // picture.
    if (!bytes) {
        return false;
    }
    if (std::string refusal = RefusalOf(*bytes); !refusal.empty()) {
        SetAside(graphicName, refusal);
        return false;
    }
    graphicSprite = CreateSprite(*bytes);
    // The header test cannot see damage further in, so a failed decode is set aside too.
    if (!graphicSprite) {
        SetAside(graphicName, "a damaged picture");
    }
    return static_cast<bool>(graphicSprite);
}

Ref<Sprite> DownloadAsset_GetGraphic::CreateSprite(std::string_view imageBytes) {
    return Sprite::Decode(imageBytes);
}

void DownloadAsset_GetGraphic::ReleaseSprite(const Ref<Sprite>& sprite) {
    if (sprite) {
        // The texture is reached through the sprite, so it has to be released first.
        Assets::Release(*sprite->texture);
        Assets::Release(*sprite);
    }
}

void DownloadAsset_GetGraphic::RemoveCachedSprite(const std::string& graphicName) {
    if (const auto file = GetCachePath(graphicName)) {
        std::error_code ignored;
        // The refusal must go along with the picture, or PrefetchSprite would keep skipping the
        // name.
        for (const std::string_view suffix : {std::string_view(), kRefusedSuffix, kDraftSuffix}) {
            fs::remove(WithSuffix(*file, suffix), ignored);
        }
    }
}

void DownloadAsset_GetGraphic::PrefetchSprite(const std::string& imageUrl, const std::string& graphicName) {
    if (Strings::Trim(imageUrl).empty() || Strings::Trim(graphicName).empty()) {
        return;
    }
    // Either file is enough to skip the download. A dangling link counts as taken as well, and is
    // left for TryGetCachedSprite to deal with.
    if (const auto file = GetCachePath(graphicName);
        file && !IsTaken(*file) && !IsTaken(WithSuffix(*file, kRefusedSuffix))) {
        StartOrJoinDownload(imageUrl, graphicName);
    }
}

void DownloadAsset_GetGraphic::StartOrJoinDownload(const std::string& imageUrl, const std::string& graphicName) {
    const auto file = GetCachePath(graphicName);
    // The routine runs on DataBaseMaster, so without an instance nothing starts. A name already
    // pending is left to the download under way.
    if (file && DataBaseMaster::Instance && !PendingRequests->contains(graphicName)) {
        DataBaseMaster::Instance->StartRoutine(Download(imageUrl, graphicName, *file));
    }
}

// The parameters are taken by value because the routine outlives the call that started it;
// references could dangle after the wait.
Routine DownloadAsset_GetGraphic::Download(std::string imageUrl, std::string graphicName, fs::path file) {
    PendingRequests->insert(graphicName);
    // Erases the name on every way out, early returns included; otherwise it would stay pending
    // and block later downloads.
    const ScopeExit finished([&graphicName] { PendingRequests->erase(graphicName); });

    HttpRequest request = HttpRequest::Get(imageUrl, ServiceSettings::RequestTimeoutSeconds());
    request.maxBodyBytes = kLongestPicture;
    const HttpResponse response = co_await HttpCall(request);
    // A picture that could never be shown is not kept; only its refusal is, so that it is not fetched at every start.
    const std::string refusal = RefusalOfReply(response);
    // Nothing is written here, so the next prefetch tries again.
    if (refusal.empty() && !response.Succeeded()) {
        Log::Warning("Graphic download failed: {}", response.error);
        co_return;
    }
    try {
        // For the name "banner", a good body goes to "banner.image", and a refusal leaves an empty
        // "banner.image.refused".
        WriteGuardedFile(refusal.empty() ? file : WithSuffix(file, kRefusedSuffix),
                         refusal.empty() ? std::string_view(response.body) : std::string_view());
    } catch (const StorageError& error) {
        Log::Warning("Graphic cache failed: {}", error.what());
        co_return;
    }
    if (!refusal.empty()) {
        Log::Warning("Graphic {} is refused ({}), and is not downloaded again", graphicName, refusal);
    }
}

void DownloadAsset_GetGraphic::SetAside(const std::string& graphicName, std::string_view reason) {
    // The path is used without a test, so callers must pass a name that GetCachePath has already
    // accepted.
    const fs::path file = *GetCachePath(graphicName);
    const fs::path aside = WithSuffix(file, kRefusedSuffix);
    std::error_code error;
    // A rename frees the cache name and records the refusal in one step, keeping the bytes under
    // the new name.
    fs::rename(file, aside, error);
    if (error) {
        // Whatever lies there could not be moved: it goes, and an empty file keeps the refusal.
        fs::remove(file, error);
        try {
            WriteGuardedFile(aside, {});
        } catch (const StorageError& failure) {
            Log::Warning("Graphic cache failed: {}", failure.what());
        }
    }
    Log::Warning("Cached graphic {} cannot be used ({}): it is set aside as {}, and is not downloaded again",
                 graphicName, reason, aside.filename().string());
}
