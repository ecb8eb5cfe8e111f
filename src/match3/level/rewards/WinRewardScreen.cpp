/*
 * Serves as both the screen and the reward that it shows. Win fills and shows it, and the base
 * class grants the items; then the screen fades while a chest flies to its target. The landing
 * updates the chest button and hides the screen, which in turn loads the main scene.
 */
#include "match3/level/rewards/WinRewardScreen.hpp"

#include "framework/flying/FlyingCanvasObject.hpp"
#include "home/hud/HUDButton_Chest.hpp"
#include "home/loading/LoadingSceneHelper.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "platform/animation/Tween.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/ui/CanvasGroup.hpp"

using DrelkAssets::FlyingCanvasObject::FlyingCanvasObject;

void WinRewardScreen::HandleCreated() {
    // Connects OnShow and the continue button, which would otherwise do nothing.
    RewardScreen::HandleCreated();
    UiScreen().onHide.Add(*this, &WinRewardScreen::OnHide);
    const Ref<Match3Runner> runner = Scenes::Find<Match3Runner>();
    runner->Win.Add(*this, &WinRewardScreen::WinEventHandler);
}

void WinRewardScreen::WinEventHandler() {
    SetReward(*this);
    UiScreen().Show();
}

// Replaces the base step, which starts Hide at once; here that waits until the chest has landed.
void WinRewardScreen::OnRewardsApplied() {
    Tween::Alpha(canvasGroup->Object(), 0, hideDuration);
    onHiding.Raise();
    flyingChestTemplate->CreateWorldToWorld<FlyingCanvasObject>(
        chestStart->Position(), chestTarget->Position(),
        [screen = Ref<WinRewardScreen>(this)] { screen->OnChestLanded(); });
}

/// The chest is only shown here. The home scene grants it when it learns of the win.
void WinRewardScreen::OnChestLanded() {
    chestButton->ShowFakeChest(1);
    StartRoutine(Hide());
}

void WinRewardScreen::OnHide() {
    LoadingSceneHelper::LoadAsyncWithFadeIn(*mainScene);
}
