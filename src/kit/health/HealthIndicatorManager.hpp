#pragma once

#include "platform/scene/Component.hpp"

#include <vector>

class Camera;

namespace Kit {

class HealthIndicator;
class HealthIndicatorTarget;

/// Lives under an interface canvas and gives every listed target that the camera sees a bar from its pool, placed
/// over the target and filled to its share of health, after every frame. A target out of view gives its bar back.
class HealthIndicatorManager : public Component {
public:
    Ref<HealthIndicator> healthIndicatorTemplate;
    /// The main camera when it was created.
    Ref<Camera> mainCamera;
    std::vector<Ref<HealthIndicatorTarget>> targets;

    /// Raised by targets: true when one became active, false when it stopped being so.
    static inline StaticEvent<HealthIndicatorTarget&, bool> TargetStateChanged;

protected:
    void HandleCreated() override;
    void HandleDestroyed() override;
    void HandleDisabled() override;
    void HandleLateFrame() override;

private:
    void OnTargetStateChanged(HealthIndicatorTarget& target, bool isActive);
    void Draw(HealthIndicatorTarget& target);
    /// Hands the target's bar, if it has one, back to its pool and forgets it.
    void ReleaseIndicator(HealthIndicatorTarget& target);
};

}  // namespace Kit
