/*
 * Finds the device's country by asking geolocation services one after another. Each public getter
 * goes through StartedCheck, which launches the routine on first use and returns the shared state
 * at once, so early callers see Undefined and an unfinished check. The routine fills that state as
 * replies arrive and raises RegionChanged at the end.
 */
#include "services/region/IPAddressManager.hpp"

#include "framework/routines/RoutineRunner.hpp"
#include "platform/core/Log.hpp"
#include "platform/net/HttpCall.hpp"
#include "platform/storage/Json.hpp"
#include "services/ServiceSettings.hpp"
#include "services/region/CountryCode.hpp"

#include <array>
#include <set>

namespace {

using enum RegionManager::Region;

constexpr float kTimeoutSeconds = 10;
/// A reply names a country, in a few hundred bytes.
constexpr std::size_t kMostReplyBytes = 16 * 1024;
constexpr std::string_view kLocalCountryCode = "IR";
/// Where each service, in the order of asking, puts the country code in its reply.
constexpr std::array kCountryCodeMembers{"country_code", "countryCode", "country_code2"};

struct Check {
    Event<RegionManager::Region> RegionChanged;
    RegionManager::Region region = Undefined;
    std::string countryCode;
    std::set<std::string> DetectedCountryCodes;
    bool isStarted = false;
    bool isFinished = false;
};

RunState<Check> check;

/// Fetches the country's code from a JSON reply's member into `value`, which any failure leaves empty.
Routine GetAsync(std::string uri, std::string target_key, std::string& value) {
    HttpRequest request = HttpRequest::Get(uri, kTimeoutSeconds);
    request.maxBodyBytes = kMostReplyBytes;
    const HttpResponse response = co_await HttpCall(request);
    // A body that does not parse becomes an empty Json, so the member lookup finds no string and
    // the value stays empty.
    const Json member = Json::TryParse(response.body).value_or(Json())[target_key];
    value = response.Succeeded() && member.IsString() ? member.AsString() : "";
    if (!value.empty() && !IsCountryCode(value)) {
        Log::Warning("[IP Checker] a code of {} bytes is not two letters, and is dropped", value.size());
        value.clear();
    }
}

void SetRegion(bool isLocal) {
    check->region = isLocal ? Local : Global;
}

/// Asks one service for the country's code. Without an answer the region stays as it is.
Routine CallAPI(std::string uri, std::string countryCodeKey, std::string_view localCodeValue, std::string& code) {
    co_await GetAsync(uri, countryCodeKey, code);
    if (!code.empty()) {
        SetRegion(code == localCodeValue);
    }
}

// Each answer overwrites the region, so the last service to answer decides it.
Routine StartChecking() {
    Log::Info("[IP Checker] Start checking ...");
    int serviceNumber = 0;
    for (const char* member : kCountryCodeMembers) {
        // The number runs from 1 in step with kCountryCodeMembers, so the order of that array must
        // match the order of the service addresses.
        const std::string url = ServiceSettings::RegionServiceUrl(++serviceNumber);
        std::string code;
        co_await CallAPI(url, member, kLocalCountryCode, code);
        check->countryCode = code;
        Log::Info("[IP Checker] `{}` country code = `{}`", WithoutQuery(url), code);

        // The insert fails when an earlier service gave the same code. With DE, FR, DE the third
        // reply is the second DE and counts as agreement; empty codes are never compared.
        const bool twoAgree = !code.empty() && !check->DetectedCountryCodes.insert(code).second;
        if (check->region == Local || twoAgree) {
            break;
        }
    }
    // Set before the event, so a listener that asks CheckingFinished gets true.
    check->isFinished = true;
    if (check->region != Undefined) {
        check->RegionChanged.Raise(check->region);
    }
}

Check& StartedCheck() {
    // The exchange sets the flag before the routine starts, so calls made meanwhile cannot start a
    // second one.
    if (!std::exchange(check->isStarted, true)) {
        RoutineRunner::RunRoutine(StartChecking());
    }
    return *check;
}

}  // namespace

Event<RegionManager::Region>& IPAddressManager::RegionChanged() {
    return StartedCheck().RegionChanged;
}

RegionManager::Region IPAddressManager::Region() {
    return StartedCheck().region;
}

const std::string& IPAddressManager::CountryCode() {
    return StartedCheck().countryCode;
}

bool IPAddressManager::CheckingFinished() {
    return StartedCheck().isFinished;
}
