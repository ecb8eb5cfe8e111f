#pragma once

#include "platform/scene/Component.hpp"

class PlayerDataHolderScriptable;

/// Feeds the player record with what happens around the game: purchases, pausing and quitting. There must be exactly
/// one, or each purchase would be logged twice.
class PlayerDataManager : public Component {
public:
    Ref<PlayerDataHolderScriptable> playerDataHolderSo;

    void HandleEnabled() override;
    void HandleDisabled() override;
    void HandleApplicationPause(bool isPaused) override;
    void HandleApplicationQuit() override;

private:
    void OnPurchaseDone(const std::string& bundleId);
};
