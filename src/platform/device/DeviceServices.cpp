#include "platform/device/DeviceServices.hpp"

#include "platform/core/Clock.hpp"
#include "platform/core/Services.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/Journal.hpp"
#include "platform/net/CurlTransport.hpp"
#include "platform/storage/DataFolder.hpp"
#include "platform/storage/SaveFile.hpp"
#include "platform/storage/SettingsFile.hpp"

void InstallStorageAndNetwork(const std::filesystem::path& dataFolder, const std::filesystem::path& settingsFile) {
    Services::Provide<DataFolder>(std::make_unique<DataFolder>(dataFolder));

    // The player may name any file, a link too; the data folder's own is optional, but whatever lies in its place, a
    // link that leads nowhere too, is looked at and refused if unfit.
    std::error_code ignored;
    if (!settingsFile.empty()) {
        Services::Provide<SettingsFile>(std::make_unique<SettingsFile>(settingsFile));
    } else if (const auto inFolder = dataFolder / "settings.json";
               std::filesystem::exists(std::filesystem::symlink_status(inFolder, ignored))) {
        Services::Provide<SettingsFile>(std::make_unique<SettingsFile>(inFolder, FileLinks::Refuse));
    }

    Services::Provide<Journal>(std::make_unique<Journal>(dataFolder / "journal.jsonl"));
    auto saveFile = std::make_unique<SaveFile>(dataFolder / "save.sqlite");
    Services::Provide<KeyValueStore>(std::make_unique<KeyValueStore>(std::move(saveFile)));
    Services::Provide<HttpTransport>(std::make_unique<CurlTransport>());
}

void InstallDeviceServices(const std::filesystem::path& dataFolder, const std::filesystem::path& settingsFile) {
    Services::Provide<Clock>(std::make_unique<SystemClock>());
    Device::Current().memoryMb = Device::MeasureMemoryMb();
    InstallStorageAndNetwork(dataFolder, settingsFile);
}
