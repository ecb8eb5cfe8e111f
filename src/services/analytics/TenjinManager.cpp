/*
 * Connects Tenjin with the component's key and shares the client through a static pointer, which
 * analytics reads before it sends.
 */
#include "services/analytics/TenjinManager.hpp"

#include "framework/logging/TypedLogger.hpp"
#include "framework/utilities/KeepFirstCopy.hpp"
#include "platform/vendors/Tenjin.hpp"

void TenjinManager::Connect() {
    // Without a key the shared pointer is not set here.
    if (apiKey.empty()) {
        Zyr::Core::TypedLogger::LogWarning<TenjinManager>("Cannot initialize, API key is not set");
        return;
    }
    Tenjin& client = Tenjin::GetInstance(apiKey);
    *tenjinInstance_ = &client;
    client.SetAppStoreType("other");
    client.Connect();
    *installationId_ = client.GetAnalyticsInstallationId();
}

void TenjinManager::HandleCreated() {
    KeepFirstCopy(instance, *this);
}

void TenjinManager::HandleApplicationPause(bool isPaused) {
    // Called for both directions; only the return to the game connects.
    if (!isPaused) {
        Connect();
    }
}
