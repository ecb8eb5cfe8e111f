#pragma once

#include "kit/panels/GameUIPanelSingletone.hpp"

namespace Kit {

/// The first thing a player sees: a tap on its button hides it and starts the game.
class StartPanel final : public GameUIPanel {
public:
    void TapToStart();

protected:
    void OnShow() override {}
    void OnHide() override {}
};

/// What shows while the game is played: it opens when the game starts.
class GamePlayPanel final : public GameUIPanel {
protected:
    void OnShow() override {}
    void OnHide() override {}
    void HandleStarted() override;
};

class ShoppingPanel final : public GameUIPanelSingletone<ShoppingPanel> {
protected:
    void OnShow() override {}
    void OnHide() override {}
};

class UpgradePanel final : public GameUIPanelSingletone<UpgradePanel> {
protected:
    void OnShow() override {}
    void OnHide() override {}
};

/// Shown and hidden by the offline reward.
class OfflineRewardPanel final : public GameUIPanel {
protected:
    void OnShow() override {}
    void OnHide() override {}
};

}  // namespace Kit
