#include "services/region/IPAddressManager.hpp"

#include "framework/routines/RoutineRunner.hpp"
#include "platform/core/Log.hpp"
#include "platform/net/HttpCall.hpp"
#include "platform/storage/Json.hpp"
#include "services/ServiceSettings.hpp"

#include <array>
#include <set>

namespace {

using enum RegionManager::Region;

constexpr float kTimeoutSeconds = 10;
constexpr std::string_view kLocalCountryCode = "IR";
/// Where each service, in the order of asking, puts the country code in its reply.
constexpr std::array kCountryCodeMembers{"country_code", "countryCode", "country_code2"};

struct Check {
    Event<RegionManager::Region> RegionChanged;
    RegionManager::Region region = Undefined;
    std::string countryCode;
    bool isStarted = false;
    bool isFinished = false;
};

RunState<Check> check;

/// Empty for any failure.
std::string ReadCountryCode(const HttpResponse& response, std::string_view member) {
    const Json code = Json::TryParse(response.body).value_or(Json())[member];
    return response.Succeeded() && code.IsString() ? code.AsString() : "";
}

Routine StartChecking() {
    Log::Info("[IP Checker] Start checking ...");
    std::set<std::string> detectedCountryCodes;
    int serviceNumber = 0;
    for (const char* member : kCountryCodeMembers) {
        const std::string url = ServiceSettings::RegionServiceUrl(++serviceNumber);
        const HttpResponse response = co_await HttpCall(HttpRequest::Get(url, kTimeoutSeconds));
        const std::string code = ReadCountryCode(response, member);
        check->countryCode = code;
        Log::Info("[IP Checker] `{}` country code = `{}`", WithoutQuery(url), code);
        if (code.empty()) {
            continue;
        }
        check->region = code == kLocalCountryCode ? Local : Global;
        const bool twoAgree = !detectedCountryCodes.insert(code).second;
        if (check->region == Local || twoAgree) {
            break;
        }
    }
    check->isFinished = true;
    if (check->region != Undefined) {
        check->RegionChanged.Raise(check->region);
    }
}

Check& StartedCheck() {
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
