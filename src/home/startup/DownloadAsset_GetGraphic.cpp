#include "home/startup/DownloadAsset_GetGraphic.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/ScopeExit.hpp"
#include "platform/core/Strings.hpp"
#include "platform/net/HttpCall.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/Texture.hpp"
#include "platform/storage/DataFolder.hpp"
#include "services/ServiceSettings.hpp"
#include "services/backend/DataBaseMaster.hpp"

namespace fs = std::filesystem;

std::optional<fs::path> DownloadAsset_GetGraphic::GetCachePath(const std::string& graphicName) {
    if (!DataFolder::IsPlainFileName(graphicName)) {
        Log::Warning("Graphic name is not a plain file name: {}", graphicName);
        return std::nullopt;
    }
    return DataFolder::Current().Path() / (graphicName + ".image");
}

bool DownloadAsset_GetGraphic::TryGetCachedSprite(const std::string& graphicName, Ref<Sprite>& graphicSprite) {
    const auto file = GetCachePath(graphicName);
    const auto bytes = file ? ReadWholeFile(*file) : std::nullopt;
    graphicSprite = bytes ? CreateSprite(*bytes) : nullptr;
    return static_cast<bool>(graphicSprite);
}

Ref<Sprite> DownloadAsset_GetGraphic::CreateSprite(std::string_view imageBytes) {
    return Sprite::Decode(imageBytes);
}

void DownloadAsset_GetGraphic::ReleaseSprite(const Ref<Sprite>& sprite) {
    if (sprite) {
        Assets::Release(*sprite->texture);
        Assets::Release(*sprite);
    }
}

void DownloadAsset_GetGraphic::RemoveCachedSprite(const std::string& graphicName) {
    if (const auto file = GetCachePath(graphicName)) {
        std::error_code ignored;
        fs::remove(*file, ignored);
    }
}

void DownloadAsset_GetGraphic::PrefetchSprite(const std::string& imageUrl, const std::string& graphicName) {
    if (Strings::Trim(imageUrl).empty() || Strings::Trim(graphicName).empty()) {
        return;
    }
    if (const auto file = GetCachePath(graphicName); file && !fs::exists(*file)) {
        StartOrJoinDownload(imageUrl, graphicName);
    }
}

void DownloadAsset_GetGraphic::StartOrJoinDownload(const std::string& imageUrl, const std::string& graphicName) {
    const auto file = GetCachePath(graphicName);
    if (file && DataBaseMaster::Instance && !PendingRequests->contains(graphicName)) {
        DataBaseMaster::Instance->StartRoutine(Download(imageUrl, graphicName, *file));
    }
}

Routine DownloadAsset_GetGraphic::Download(std::string imageUrl, std::string graphicName, fs::path file) {
    PendingRequests->insert(graphicName);
    const ScopeExit finished([&graphicName] { PendingRequests->erase(graphicName); });

    const HttpResponse response =
        co_await HttpCall(HttpRequest::Get(imageUrl, ServiceSettings::RequestTimeoutSeconds()));
    if (!response.Succeeded()) {
        Log::Warning("Graphic download failed: {}", response.error);
        co_return;
    }
    try {
        WriteWholeFile(file, response.body);
    } catch (const StorageError& error) {
        Log::Warning("Graphic cache failed: {}", error.what());
    }
}
