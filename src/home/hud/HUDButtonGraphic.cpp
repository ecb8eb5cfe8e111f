/*
 * Turns the two events of a HUD button into animations. Both share one handler, with the animation
 * type bound when it is added, so the amount of a received reward plays no part.
 */
#include "home/hud/HUDButtonGraphic.hpp"

#include "home/hud/HUDButton.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/particles/ParticleSystem.hpp"

void HUDButtonGraphic::HandleCreated() {
    hudButton->OnClickEvent.Add(*this, &HUDButtonGraphic::ShowAnimation, HUDButtonAnimationType::ClickBounce);
    hudButton->OnReceiveRewardEvent.Add(*this, &HUDButtonGraphic::ShowAnimation, HUDButtonAnimationType::ReceiveReward);
}

void HUDButtonGraphic::ShowAnimation(HUDButtonAnimationType type) {
    if (type == HUDButtonAnimationType::ClickBounce) {
        buttonAnimator->Play("ClickBounce");
    } else if (type == HUDButtonAnimationType::ReceiveReward && hasCollector) {
        if (collectPS) {
            collectPS->Play();
        }
        buttonAnimator->Play("ReceiveReward");
    }
}
