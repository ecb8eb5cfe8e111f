#pragma once

#include "home/hud/HUDButton.hpp"
#include "platform/text/LocalizedString.hpp"

class BadgeMarker;
class Button;
class MergeEventHolderSciptable;
class MergeItemHolderScriptable;
class PlayMatch3HolderScriptable;
class PlayerDataHolderScriptable;
class SaveIntScriptable;
class Sprite;

namespace DrelkAssets::Audio {
class ScriptableAudio;
}

/// Holds the chests that won levels have earned. A tap puts one on the merge board.
class HUDButton_Chest : public HUDButton {
public:
    Ref<PlayMatch3HolderScriptable> playMatch3Holder;
    Ref<BadgeMarker> _badgeMarker;
    Ref<Sprite> chestSprite;
    LocalizedString noEmptyCellToast;
    Ref<MergeEventHolderSciptable> eventHolder;
    Ref<DrelkAssets::Audio::ScriptableAudio> audioClick;
    Ref<PlayerDataHolderScriptable> playerDataHolder;
    /// How many chests it has ever been given.
    Ref<SaveIntScriptable> saveIntChestDropped;
    Ref<SaveIntScriptable> saveIntChestToOpen;
    Ref<Button> thisButton;
    Ref<MergeItemHolderScriptable> ItemHolder;
    /// Raised by a tap while it holds none.
    Event<> OnNoChestEvent;

    int amount_real() const override;
    void SetAmountReal(int amount) override;
    void OnClickButton() override;
    void OnRewardReceive(int amount) override;

    void AddForceChest(int amount);
    /// Shows this many more than it holds.
    void ShowFakeChest(int amount);

    void HandleCreated() override { ListenTo(*thisButton); }
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    void RefreshMarker();
    void EarnChestIfWon();
    void MakeUpForMissedFirstChest();
    void PutChestOnBoard();
};
