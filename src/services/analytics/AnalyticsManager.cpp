/*
 * Turns each report of the game into the form that the analytics services take. A design event
 * goes to the services that are up, one after another, while progression events have one method
 * per service, so the caller chooses where they go. Each path asks whether its service is ready
 * before it sends, and most write a log line first, so the log shows such reports even when
 * nothing was sent. The enumerations become text through the name tables, and values outside them
 * become "Undefined" or an empty text rather than an error.
 */
#include "services/analytics/AnalyticsManager.hpp"

#include "platform/core/Failures.hpp"
#include "platform/core/Log.hpp"
#include "platform/vendors/AppMetrica.hpp"
#include "platform/vendors/Firebase.hpp"
#include "platform/vendors/GameAnalytics.hpp"
#include "platform/vendors/Tenjin.hpp"
#include "services/analytics/FirebaseManager.hpp"
#include "services/analytics/TenjinManager.hpp"

#include <algorithm>
#include <array>
#include <fmt/ranges.h>

namespace DrelkAssets::Analytics {

namespace {

using Status = AnalyticsManager::ProgressionStatus;

// Each name stands at the index equal to its enumerator's number, so the order here must follow
// the enumerations in the header. For example, Complete is 2 and finds "Complete".
constexpr std::array kStatusNames{"Undefined", "Start", "Complete", "Fail"};
constexpr std::array kFlowNames{"Undefined", "Source", "Sink"};
constexpr std::array kAdTypeNames{"Undefined", "Banner", "Interstitial", "Rewarded"};
constexpr std::array kPrecisionNames{"Unknown", "Estimated", "PublisherProvided", "Precise"};

/// Empty for a value outside the enumeration.
template <class Enum, std::size_t N>
std::string_view NameOf(Enum value, const std::array<const char*, N>& names) {
    // A negative value turns into a huge unsigned index, so the one comparison below rejects both
    // ends: -1 is as far outside as 4 is for four names.
    const auto index = static_cast<std::size_t>(value);
    return index < N ? names[index] : "";
}

/// "b:c:d" becomes {"b":{"c":"d"}}, and a single part its own text.
Json NestParts(std::string_view parts) {
    // Each call splits off the part before the first colon and hands the rest to itself, so the
    // depth of the nesting equals the number of colons. A trailing colon gives an empty text as
    // the innermost value: "b:" becomes {"b":""}.
    const auto colon = parts.find(':');
    if (colon == std::string_view::npos) {
        return parts;
    }
    return Json().Set(parts.substr(0, colon), NestParts(parts.substr(colon + 1)));
}

void ReportToAppMetrica(std::string_view name, const Json& parameters) {
    const std::string json = parameters.ToString();
    Log::Info("{}", json);
    AppMetrica::ReportEvent(name, json);
}

// The part before the first colon is the event's name, and the rest becomes its parameters.
// "a:b:c" is sent as event "a" with {"b":"c"}, and "a" alone is sent without parameters.
void SendDesignEventToAppMetrica(std::string_view eventName) {
    const auto colon = eventName.find(':');
    if (colon == std::string_view::npos) {
        AppMetrica::ReportEvent(eventName);
        return;
    }
    const Json nested = NestParts(eventName.substr(colon + 1));
    // With only two parts, as in "a:b", NestParts returns the bare text "b". Parameters have to be
    // an object, so the text becomes a key with an empty Json as its value.
    ReportToAppMetrica(eventName.substr(0, colon), nested.IsObject() ? nested : Json().Set(nested.AsString(), Json()));
}

// The GameAnalytics overloads all end here. An absent score differs from a score of 0: the first
// is passed on as no value, the second as 0.
void TrackInGameAnalytics(Status status, std::vector<std::string> parts, std::optional<int> score,
                          CustomFields customFields, bool mergeFields) {
    // Logged before the send because the parts are moved away there. Parts "World1" and "Level3"
    // with a score of 5 appear as "World1 Level3", followed by the status and " ,score: 5".
    Log::Info("Tracked GameAnalytics progression event: {}, status: {}{}", fmt::join(parts, " "),
              NameOf(status, kStatusNames), score ? fmt::format(" ,score: {}", *score) : "");
    if (GameAnalytics::IsInitialized()) {
        GameAnalytics::NewProgressionEvent({AnalyticsManager::ConvertProgressionStatus_GA(status), std::move(parts),
                                            score, std::move(customFields), mergeFields});
    }
}

// Decides which custom fields may go to Firebase. An array passes only if all its elements are
// objects, so an empty array passes and an array of numbers does not.
bool IsFirebaseParameter(const Json& value) {
    return value.IsString() || value.IsNumber() || value.IsObject() ||
           (value.IsArray() && std::ranges::all_of(value.AsArray(), &Json::IsObject));
}

// Firebase and Tenjin get the level inside the event's name: Start with level "12" gives
// "LevelStart_12".
std::string LevelEventName(Status status, std::string_view level) {
    return fmt::format("{}_{}", AnalyticsManager::ConvertProgressionStatusToString(status), level);
}

}  // namespace

void AnalyticsManager::TrackDesignEvent(std::string_view eventName) {
    Log::Info("Tracked design event: {}", eventName);
    if (GameAnalytics::IsInitialized()) {
        GameAnalytics::NewDesignEvent(eventName);
    }
    // AppMetrica does not get the name as it stands: its parts are spread over the event's name
    // and nested parameters.
    if (AppMetrica::IsActivated()) {
        SendDesignEventToAppMetrica(eventName);
    }
    if (FirebaseManager::IsInitialized()) {
        std::string name(eventName);
        // Firebase event names may hold letters, digits and underscores but no colons, so "a:b:c"
        // is sent as "a_b_c". The change is made on a copy, which leaves the original name for
        // Tenjin below.
        std::ranges::replace(name, ':', '_');
        FirebaseAnalytics::LogEvent(name);
    }
    // The pointer is null until Tenjin has connected, and the event then goes unsent to it.
    if (const Tenjin* tenjin = TenjinManager::TenjinInstance()) {
        tenjin->SendEvent(eventName);
    }
}

void AnalyticsManager::TryTrackProgressionEvent_GameAnalytics(Status status, std::string progression01,
                                                              CustomFields customFields, bool mergeFields) {
    TrackInGameAnalytics(status, {progression01}, std::nullopt, std::move(customFields), mergeFields);
}

void AnalyticsManager::TryTrackProgressionEvent_GameAnalytics(Status status, std::string progression01, int score,
                                                              CustomFields customFields, bool mergeFields) {
    TrackInGameAnalytics(status, {progression01}, score, std::move(customFields), mergeFields);
}

void AnalyticsManager::TryTrackProgressionEvent_GameAnalytics(Status status, std::string progression01,
                                                              std::string progression02, CustomFields customFields,
                                                              bool mergeFields) {
    TrackInGameAnalytics(status, {progression01, progression02}, std::nullopt, std::move(customFields), mergeFields);
}

void AnalyticsManager::TryTrackProgressionEvent_GameAnalytics(Status status, std::string progression01,
                                                              std::string progression02, int score,
                                                              CustomFields customFields, bool mergeFields) {
    TrackInGameAnalytics(status, {progression01, progression02}, score, std::move(customFields), mergeFields);
}

void AnalyticsManager::TryTrackProgressionEvent_GameAnalytics(Status status, std::string progression01,
                                                              std::string progression02, std::string progression03,
                                                              CustomFields customFields, bool mergeFields) {
    TrackInGameAnalytics(status, {progression01, progression02, progression03}, std::nullopt, std::move(customFields),
                         mergeFields);
}

void AnalyticsManager::TryTrackProgressionEvent_GameAnalytics(Status status, std::string progression01,
                                                              std::string progression02, std::string progression03,
                                                              int score, CustomFields customFields, bool mergeFields) {
    TrackInGameAnalytics(status, {progression01, progression02, progression03}, score, std::move(customFields),
                         mergeFields);
}

// The status alone names the event here, and the level is a parameter. Start with level "12" and a
// field Score of 3 is sent as "LevelStart" with {"Level":"12","Info":{"Score":3}}.
void AnalyticsManager::TryTrackProgressionEvent_AppMetrica(Status status, std::string_view progression01,
                                                           const CustomFields& customFields) {
    Log::Info("Tracked AppMetrica progression event: {}, status: {}", progression01, NameOf(status, kStatusNames));
    if (!AppMetrica::IsActivated()) {
        return;
    }
    Json parameters = Json::Object({{"Level", progression01}});
    // "Info" is left out altogether when there are no custom fields, rather than sent as an empty
    // object.
    if (!customFields.empty()) {
        parameters.Set("Info", Json::Object(customFields));
    }
    ReportToAppMetrica(ConvertProgressionStatusToString(status), parameters);
}

// Unlike the AppMetrica form, the custom fields lie beside "Level" at the top level and not under
// "Info".
void AnalyticsManager::TryTrackProgressionEvent_Firebase(Status status, std::string_view progression01,
                                                         const CustomFields& customFields) {
    Log::Info("Tracked Firebase progression event: {}, status: {}", progression01, NameOf(status, kStatusNames));
    if (!FirebaseManager::IsInitialized()) {
        return;
    }
    Json::Members parameters{{"Level", progression01}};
    for (const JsonMember& field : customFields) {
        // An unsuitable field is dropped with a warning, and the event still goes out with the
        // others.
        if (IsFirebaseParameter(field.value)) {
            parameters.push_back(field);
        } else {
            Log::Warning("Failed to add parameter \"{}\" of type {}!", field.name, field.value.KindName());
        }
    }
    FirebaseAnalytics::LogEvent(LevelEventName(status, progression01), std::move(parameters));
}

// Tenjin receives just a name such as "LevelFail_12". Without a connected client nothing happens,
// and nothing is logged here.
void AnalyticsManager::TryTrackProgressionEvent_Tenjin(Status status, std::string_view progression01) {
    if (const Tenjin* tenjin = TenjinManager::TenjinInstance()) {
        tenjin->SendEvent(LevelEventName(status, progression01));
    }
}

void AnalyticsManager::TrackResourceEvent(ResourceFlowType flowType, std::string_view currency, float amount,
                                          std::string_view itemType, std::string_view itemId) {
    Log::Info("Tracked sink/source event: {}, currency: {}, amount: {}, itemType: {}, itemId: {}",
              NameOf(flowType, kFlowNames), currency, amount, itemType, itemId);
    if (GameAnalytics::IsInitialized()) {
        GameAnalytics::NewResourceEvent(ConvertResourceFlowType(flowType), currency, amount, itemType, itemId);
    }
}

// Turns the enumeration into its name and calls the overload that takes text, which does the
// sending. An ad type outside the enumeration arrives there as an empty text.
void AnalyticsManager::TrackAdImpressionEvent(std::string_view platform, std::string_view source,
                                              std::string_view adUnitId, AdType adType, double value,
                                              std::string_view currencyCode, AdValuePrecisionType precisionType) {
    TrackAdImpressionEvent(platform, source, adUnitId, NameOf(adType, kAdTypeNames), value, currencyCode,
                           precisionType);
}

void AnalyticsManager::TrackAdImpressionEvent(std::string_view platform, std::string_view source,
                                              std::string_view adUnitId, std::string_view adType, double value,
                                              std::string_view currencyCode, AdValuePrecisionType precisionType) {
    if (!FirebaseManager::IsInitialized()) {
        return;
    }
    // Building the parameters is inside the try as well, so a standard exception from there or
    // from the send is reported and does not reach the caller.
    try {
        FirebaseAnalytics::LogEvent("ad_impression", {{"ad_platform", platform},
                                                      {"ad_source", source},
                                                      {"ad_unit_name", adUnitId},
                                                      {"ad_format", adType},
                                                      {"value", value},
                                                      {"currency", currencyCode},
                                                      {"precision", NameOf(precisionType, kPrecisionNames)}});
    } catch (const std::exception& error) {
        Failures::Report(error.what());
    }
}

// The cast keeps the number as it is, so both enumerations must number their entries alike. A
// value outside the name table becomes Undefined instead of being cast.
GAProgressionStatus AnalyticsManager::ConvertProgressionStatus_GA(Status status) {
    return NameOf(status, kStatusNames).empty() ? GAProgressionStatus::Undefined
                                                : static_cast<GAProgressionStatus>(status);
}

// Complete gives "LevelComplete". A value outside the enumeration gives "LevelUndefined", so the
// event's name never ends at the bare "Level".
std::string AnalyticsManager::ConvertProgressionStatusToString(Status status) {
    const std::string_view name = NameOf(status, kStatusNames);
    return fmt::format("Level{}", name.empty() ? "Undefined" : name);
}

// Relies on equal numbering in both enumerations, as the conversion of the progression status
// does.
GAResourceFlowType AnalyticsManager::ConvertResourceFlowType(ResourceFlowType flowType) {
    return NameOf(flowType, kFlowNames).empty() ? GAResourceFlowType::Undefined
                                                : static_cast<GAResourceFlowType>(flowType);
}

std::string AnalyticsManager::DictionaryToJsonString(CustomFields dictionary) {
    return Json::Object(std::move(dictionary)).ToString();
}

}  // namespace DrelkAssets::Analytics
