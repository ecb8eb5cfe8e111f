#pragma once

#include "framework/values/ScriptableValue.hpp"
#include "match3/level/rewards/RewardScreen.hpp"

/// The reward of a finished help level. Afterwards it goes home.
class HelpWinRewardScreen final : public RewardScreen {
public:
    Ref<IReward> reward;
    Ref<Zyr::ScriptableValue::ScriptableScene> mainScene;

    void HandleCreated() override;

private:
    void OnWin();
    void OnHide();
};
