#pragma once

#include <string>
#include <string_view>

/// The addresses, keys and identifiers of the outside services, from the settings file. settings.example.json lists
/// them all. One that is not set is empty, unless it says otherwise.
namespace ServiceSettings {

/// The backend's base address followed by `path`. Without one, the stand-in answers.
std::string BackendUrl(std::string_view path);
/// A site whose "Date" header tells the time. Without one, the stand-in answers.
std::string OnlineClockUrl();
std::string GeolocationUrl();
/// The first, second or third service of the region check, with its access key when it has one.
std::string RegionServiceUrl(int number);
/// Where a remote record's plain copy is fetched from.
std::string RemoteRecordUrl(std::string_view key);
/// The web page of this game in the app store. Without a store address, a stand-in one for the journal.
std::string StorePageUrl();
/// Real seconds that a request to an online service may take where nothing else decides: "network.timeoutSeconds",
/// a number from 1 to 300. Anything else, or no setting, gives 30.
float RequestTimeoutSeconds();

std::string AppMetricaKey();
std::string TenjinKey();
/// The identifier of the attribution event for the start of a level.
std::string MetrixLevelEvent(int levelNum);

}  // namespace ServiceSettings
