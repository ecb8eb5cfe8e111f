/*
 * Shows one booster as locked or unlocked and passes taps on to it. The booster's events refresh
 * the count, so a use that ends long after the tap still updates the button.
 */
#include "match3/powerups/boosters/BoosterButton.hpp"

#include "framework/screens/UiScreen.hpp"
#include "match3/powerups/boosters/Booster.hpp"
#include "platform/text/LocalizedText.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"

void BoosterButton::HandleCreated() {
    lockedButton->onClick.Add(*this, &BoosterButton::LockedButtonClickedEventHandler);
    unlockedButton->onClick.Add(*this, &BoosterButton::UnlockedButtonClickedEventHandler);
    for (Event<>* change : {&booster->Added, &booster->Used, &booster->ForceFreeChanged}) {
        change->Add(*this, &BoosterButton::UpdateUnlockedUI);
    }
}

void BoosterButton::HandleStarted() {
    InitializeUI();
    UpdateUI();
}

void BoosterButton::SetDisplayState(DisplayStateEnum state) {
    _displayState = state;
    UpdateUI();
}

void BoosterButton::InitializeUI() {
    lockedToastParamsManager->Set("LEVEL", booster->RequiredLevel());
    icon->sprite = booster->Icon();
}

void BoosterButton::UpdateUI() {
    // A display state of Unlocked overrides the booster, BoosterDefault follows it, and anything
    // else shows the lock. This changes the look only, for TryUse checks the real lock itself.
    const bool isUnlocked = _displayState == DisplayStateEnum::Unlocked ||
                            (_displayState == DisplayStateEnum::BoosterDefault && booster->IsUnlocked());
    unlockedGroup->SetActive(isUnlocked);
    lockedGroup->SetActive(!isUnlocked);
    UpdateUnlockedUI();
}

void BoosterButton::UpdateUnlockedUI() {
    const bool isFree = booster->ForceFree();
    const int count = booster->Count();
    // Exactly one of the three groups is visible: free wins over any count, then a count above 0,
    // then the offer to buy.
    freeGroup->SetActive(isFree);
    countGroup->SetActive(!isFree && count > 0);
    buyGroup->SetActive(!isFree && count <= 0);
    countText->text = std::to_string(count);
}

void BoosterButton::LockedButtonClickedEventHandler() {
    lockedToast->Show();
}

void BoosterButton::UnlockedButtonClickedEventHandler() {
    booster->TryUse();
    // The effect may still be running here, in which case the count drops later and Used brings
    // the next refresh.
    UpdateUnlockedUI();
}
