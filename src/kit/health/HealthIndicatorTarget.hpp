#pragma once

#include "kit/health/IHealthProvider.hpp"
#include "platform/core/Math.hpp"
#include "platform/scene/Component.hpp"

namespace Kit {

class HealthIndicator;

/// Marks a world object that should show a floating health bar while the camera sees it. It tells the indicators'
/// manager when it comes and goes; the manager hands it a bar.
class HealthIndicatorTarget : public Component {
public:
    /// Where over the object the bar floats, in the world's axes.
    Vector3 worldPosOffset{0, 0, 0};
    /// Found on the same object when left empty.
    Ref<IHealthProvider> HealthProvider;
    /// The bar that the manager gave it, while it has one.
    Ref<HealthIndicator> indicator;

    Vector3 WorldPosOffset() const { return worldPosOffset; }
    float GetDistanceFromCamera(Vector3 cameraPosition) const;

protected:
    void HandleStarted() override { Announce(); }
    void HandleEnabled() override { Announce(); }
    void HandleDisabled() override;

private:
    void Announce();
};

}  // namespace Kit
