#include "kit/health/HealthIndicatorManager.hpp"

#include "kit/health/HealthIndicator.hpp"
#include "kit/health/HealthIndicatorTarget.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/UiRect.hpp"

#include <algorithm>

namespace Kit {

void HealthIndicatorManager::HandleCreated() {
    mainCamera = Camera::Main();
    TargetStateChanged.Add(*this, &HealthIndicatorManager::OnTargetStateChanged);
}

void HealthIndicatorManager::HandleDestroyed() {
    TargetStateChanged.Remove(*this, &HealthIndicatorManager::OnTargetStateChanged);
}

void HealthIndicatorManager::OnTargetStateChanged(HealthIndicatorTarget& target, bool isActive) {
    const auto listed = std::find(targets.begin(), targets.end(), Ref<HealthIndicatorTarget>(target));
    if (isActive) {
        if (listed == targets.end()) {
            targets.emplace_back(target);
        }
        return;
    }
    ReleaseIndicator(target);
    if (listed != targets.end()) {
        targets.erase(listed);
    }
}

void HealthIndicatorManager::HandleDisabled() {
    // Its bars go back to their pool along with it, and the pool may hand them to anyone; once it is back, every
    // target in view gets a fresh one.
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (HealthIndicatorTarget* target = targets[i].Get()) {
            ReleaseIndicator(*target);
        }
    }
}

void HealthIndicatorManager::ReleaseIndicator(HealthIndicatorTarget& target) {
    if (target.indicator) {
        target.indicator->Activate(false);
    }
    target.indicator = nullptr;
}

void HealthIndicatorManager::HandleLateFrame() {
    if (!mainCamera) {
        return;
    }
    // By index: giving a bar back runs its own steps, which may bring targets or take them away.
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (HealthIndicatorTarget* target = targets[i].Get()) {
            Draw(*target);
        }
    }
}

void HealthIndicatorManager::Draw(HealthIndicatorTarget& target) {
    const Vector3 viewport = mainCamera->WorldToViewportPoint(target.Object().Position() + target.WorldPosOffset());
    const bool isVisible = viewport.z > 0 && viewport.x > 0 && viewport.x < 1 && viewport.y > 0 && viewport.y < 1;
    bool isNew = false;
    if (!isVisible) {
        ReleaseIndicator(target);
    } else if (!target.indicator) {
        target.indicator = healthIndicatorTemplate->Get<HealthIndicator>(&Object(), false);
        isNew = true;
    }
    if (!target.indicator) {
        return;
    }
    // The figures are whole numbers, but their share is not.
    const IHealthProvider& provider = *target.HealthProvider;
    const float share = static_cast<float>(provider.Health()) / static_cast<float>(provider.MaxHealth());
    target.indicator->SetFill(share, !isNew);
    target.indicator->MyRectTransform->SetAnchor({viewport.x, viewport.y});
}

}  // namespace Kit
