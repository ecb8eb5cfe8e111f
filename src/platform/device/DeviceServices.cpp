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

    // The one in the data folder is optional, but anything in its place, a link too, is read and refused if unfit.
    if (!settingsFile.empty()) {
        Services::Provide<SettingsFile>(std::make_unique<SettingsFile>(settingsFile));
    } else if (const auto inFolder = dataFolder / "settings.json"; exists(symlink_status(inFolder))) {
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
