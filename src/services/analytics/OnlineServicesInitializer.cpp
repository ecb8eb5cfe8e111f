/*
 * Starts the online services from an object of its own that outlasts scene changes, so a change of
 * scene does not remove it.
 */
#include "services/analytics/OnlineServicesInitializer.hpp"

#include "platform/core/Log.hpp"
#include "platform/vendors/OnlineServices.hpp"

void OnlineServicesInitializer::AddToScene() {
    SceneObject& object = SceneObject::Create("OnlineServicesInitializer");
    object.Add<OnlineServicesInitializer>();
    object.KeepAcrossScenes();
}

void OnlineServicesInitializer::HandleStarted() {
    OnlineServices::InitializeAsync({.environmentName = "production"}, [](const std::optional<std::string>& failure) {
        // A failure is only written to the log; nothing here tries again.
        if (failure) {
            Log::Write(LogLevel::Exception, *failure);
        }
    });
}
