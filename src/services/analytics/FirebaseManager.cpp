/*
 * Checks that Firebase is usable, then creates its default app, marks it as initialised and starts
 * the libraries found on the same object.
 */
#include "services/analytics/FirebaseManager.hpp"

#include "framework/utilities/KeepFirstCopy.hpp"
#include "platform/vendors/Firebase.hpp"

void FirebaseCrashlyticsManager::Initialize() {
    Crashlytics::SetReportUncaughtExceptionsAsFatal(true);
}

void FirebaseManager::HandleCreated() {
    KeepFirstCopy(instance_, *this);
}

void FirebaseManager::HandleStarted() {
    const auto libraries = Object().FindAll<FirebaseLibraryManager>();
    libraryManagers.assign(libraries.begin(), libraries.end());
    FirebaseApp::CheckAndFixDependenciesAsync([](DependencyStatus status) {
        // The answer comes through a callback, so the component is reached through instance_ and
        // tested first. With another status IsInitialized() stays false, and analytics skips
        // Firebase.
        if (status == DependencyStatus::Available && instance_) {
            instance_->Initialize();
        }
    });
}

void FirebaseManager::Initialize() {
    // Asking for the default app is what creates it.
    FirebaseApp::DefaultInstance();
    *isInitialized_ = true;
    FirebaseAnalytics::GetAnalyticsInstanceIdAsync([](const std::string& id) { *instanceId_ = id; });
    for (const auto& library : libraryManagers) {
        library->Initialize();
    }
}
