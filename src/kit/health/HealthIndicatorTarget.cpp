#include "kit/health/HealthIndicatorTarget.hpp"

#include "kit/health/HealthIndicatorManager.hpp"

namespace Kit {

float HealthIndicatorTarget::GetDistanceFromCamera(Vector3 cameraPosition) const {
    return glm::distance(Object().Position(), cameraPosition);
}

void HealthIndicatorTarget::Announce() {
    if (!HealthProvider) {
        HealthProvider = Object().Find<IHealthProvider>();
    }
    // Both the start and the enabling announce it; the manager lists a target once.
    if (HealthIndicatorManager::TargetStateChanged.HasHandlers() && HealthProvider) {
        HealthIndicatorManager::TargetStateChanged.Raise(*this, true);
    }
}

void HealthIndicatorTarget::HandleDisabled() {
    if (HealthIndicatorManager::TargetStateChanged.HasHandlers()) {
        HealthIndicatorManager::TargetStateChanged.Raise(*this, false);
    }
}

}  // namespace Kit
