#pragma once

#include "framework/values/ScriptableValue.hpp"
#include "match3/level/rewards/RewardScreen.hpp"
#include "services/rewards/IRewardItem.hpp"

class CanvasGroup;
class HUDButton_Chest;

namespace DrelkAssets::FlyingCanvasObject {
class FlyingCanvasObject;
}

/// The rewards of a won level. After granting them it flies the level's chest to the HUD, and goes home.
class WinRewardScreen final : public RewardScreen, public IReward {
public:
    std::vector<Ref<IRewardItem>> rewardItems;
    Ref<Zyr::ScriptableValue::ScriptableScene> mainScene;
    /// Fades as the chest leaves.
    Ref<CanvasGroup> canvasGroup;
    float hideDuration = 0;
    Event<> onHiding;
    Ref<SceneObject> chestStart;
    Ref<SceneObject> chestTarget;
    Ref<DrelkAssets::FlyingCanvasObject::FlyingCanvasObject> flyingChestTemplate;
    Ref<HUDButton_Chest> chestButton;

    std::vector<Ref<IRewardItem>> GetRewardItems() const override { return rewardItems; }

    void HandleCreated() override;

private:
    void OnRewardsApplied() override;
    void WinEventHandler();
    void OnChestLanded();
    void OnHide();
};
