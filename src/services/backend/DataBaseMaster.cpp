/*
 * Hands each newly created component to KeepFirstCopy together with Instance, and passes on the
 * application's version.
 */
#include "services/backend/DataBaseMaster.hpp"

#include "framework/utilities/KeepFirstCopy.hpp"
#include "platform/scene/Application.hpp"

std::string DataBaseMaster::GetAppVersion() {
    return Application::Version();
}

void DataBaseMaster::HandleCreated() {
    KeepFirstCopy(Instance, *this);
}
