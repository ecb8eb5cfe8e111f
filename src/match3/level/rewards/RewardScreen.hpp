#pragma once

#include "framework/screens/UiScreen.hpp"

#include <vector>

class Button;
class IReward;
class IRewardItem;
class RewardItemDisplayer;

/// Lists the items of a reward and, when the player continues, grants them one after another.
class RewardScreen : public DrelkAssets::UiScreenSystem::UiScreenImpl {
public:
    Ref<RewardItemDisplayer> rewardItemDisplayerTemplate;
    Ref<SceneObject> rewardItemDisplayerParent;
    Ref<Button> continueButton;
    /// Above 0, it continues by itself after so long.
    float autoContinueDelay = 0;
    float rewardInterval = 0;
    float hideDelay = 0;

    IReward* Reward() const { return _reward.Get(); }
    void SetReward(IReward& reward);

    void HandleCreated() override;
    void HandleDisabled() override;

protected:
    virtual void OnShow();
    virtual void ContinueButtonClickedEventHandler();
    virtual Routine ApplyRewards();
    virtual void OnRewardsApplied() { StartRoutine(Hide()); }
    virtual Routine Hide();
    virtual Routine Apply(float delay, Ref<RewardItemDisplayer> row, Routine applyItem);

private:
    Routine GrantInTurn(Ref<IRewardItem> item, Vector3 position);

    Ref<IReward> _reward;
    /// Claimed, but still waiting for their turn. They are granted at once if the screen goes before it comes.
    std::vector<Ref<IRewardItem>> owedItems_;
    /// Those that a smaller reward does not need wait, inactive, for a larger one.
    std::vector<Ref<RewardItemDisplayer>> rewardItemDisplayers;
};
