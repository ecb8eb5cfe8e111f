/*
 * Sets the log filter from the link that launched the application, and again when a link arrives
 * while it runs. Both paths go through TryApplyDeepLink, which compares the whole link with the
 * two switch links.
 */
#include "framework/startup/LogManager.hpp"

#include "platform/core/Log.hpp"
#include "platform/scene/Application.hpp"

namespace DrelkAssets::Utilities {

void LogManager::OnBeforeSceneLoad() {
    Application::LinkActivated.AddStatic(OnDeepLinkActivated);
    // Only the launch falls back to disabling logs; an unrelated link that arrives later leaves
    // the filter as it was.
    if (!TryApplyDeepLink()) {
        DisableLogs();
    }
}

bool LogManager::TryApplyDeepLink() {
    const std::string& link = Application::LaunchLink();
    if (link == URL_SCHEME_ENABLE) {
        EnableLogs();
    } else if (link == URL_SCHEME_DISABLE) {
        DisableLogs();
    } else {
        return false;
    }
    return true;
}

void LogManager::OnDeepLinkActivated(const std::string& /*deepLink*/) {
    // The application has made it its current link already.
    TryApplyDeepLink();
}

void LogManager::EnableLogs() {
    Log::SetFilter(LogLevel::Information);
}

void LogManager::DisableLogs() {
    Log::SetFilter(LogLevel::Exception);
}

}  // namespace DrelkAssets::Utilities
