#pragma once

#include "platform/scene/Component.hpp"

class Animator;
class HUDButton;
class ParticleSystem;

enum class HUDButtonAnimationType { ClickBounce, ReceiveReward };

/// Bounces a HUD button when it is tapped and when a reward reaches it.
class HUDButtonGraphic : public Component {
public:
    Ref<Animator> buttonAnimator;
    Ref<HUDButton> hudButton;
    /// Whether rewards come to this button.
    bool hasCollector = false;
    /// Optional.
    Ref<ParticleSystem> collectPS;

    void ShowAnimation(HUDButtonAnimationType type);

    void HandleCreated() override;
};
