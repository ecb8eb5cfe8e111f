#pragma once

#include <string>
#include <string_view>

namespace DrelkAssets::Utilities {

/// The log switch. Only exceptions are logged, unless the game is opened through the link that turns everything on.
class LogManager {
public:
    static constexpr std::string_view URL_SCHEME = "DrelkAssets.Utilities.LogManager";
    static constexpr std::string_view URL_SCHEME_ENABLE = "DrelkAssets.Utilities.LogManager://ENABLE";
    static constexpr std::string_view URL_SCHEME_DISABLE = "DrelkAssets.Utilities.LogManager://DISABLE";

    static void OnBeforeSceneLoad();
    /// Says whether the application's current link is one of the two switch links.
    static bool TryApplyDeepLink();
    static void OnDeepLinkActivated(const std::string& deepLink);
    static void EnableLogs();
    static void DisableLogs();
};

}  // namespace DrelkAssets::Utilities
