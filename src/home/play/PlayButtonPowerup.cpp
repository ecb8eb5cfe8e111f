/*
 * Drives one powerup button of the play menu. The choice, the unlocking and the counts live in the
 * shared match-3 holder, and the button redraws itself from there after each refresh or click.
 * Clicking a locked powerup only explains when it unlocks; clicking one that has run out swaps the
 * play menu for the purchase menu.
 */
#include "home/play/PlayButtonPowerup.hpp"

#include "framework/toasts/ToastManager.hpp"
#include "home/hud/BadgeMarker.hpp"
#include "home/views/TimerDisplayer.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Log.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "services/saved/SaveTimeScriptable.hpp"
#include "services/saved/SavedValues.hpp"

void PlayButtonPowerup::HandleCreated() {
    _button->onClick.Add(*this, &PlayButtonPowerup::OnClick);
}

SaveIntTimerScriptable& PlayButtonPowerup::dataHolder() const {
    return *_playMatch3Holder->GetResourceScriptable(powerupEnum);
}

bool PlayButtonPowerup::isTimerActive() const {
    return _playMatch3Holder->IsPowerupHasTime(dataHolder());
}

void PlayButtonPowerup::StartRefresh() {
    // A powerup on unlimited time is switched on at every opening without a click.
    if (isTimerActive()) {
        _playMatch3Holder->PowerupActivation(powerupEnum, true);
        Log::Info("{} ClickAction isTimer {} isActive {}", ToString(powerupEnum), true,
                  _playMatch3Holder->IsPowerupActive(powerupEnum));
    }
    RefreshGraphic();
}

void PlayButtonPowerup::OnClick() {
    if (!_playMatch3Holder->IsPowerupUnlock(powerupEnum)) {
        const int unlockLevel = _playMatch3Holder->GetPowerupUnlockLevel(powerupEnum);
        ToastManager::TryShowToast(lockedToast, {{"LEVEL", std::to_string(unlockLevel)}});
        return;
    }
    eventHolder->OnPowerupClickedEvent.Raise();
    // While the timer runs, a click leaves the choice alone, so the powerup can't be switched off;
    // only the animation and the redraw follow.
    if (!isTimerActive()) {
        ChooseOrBuy();
    }
    _animator->Play("Click");
    RefreshGraphic();
}

void PlayButtonPowerup::ChooseOrBuy() {
    if (_playMatch3Holder->GetPowerupCount(powerupEnum) > 0) {
        // A click toggles the choice. The count is not lowered here.
        _playMatch3Holder->PowerupActivation(powerupEnum, !_playMatch3Holder->IsPowerupActive(powerupEnum));
    } else {
        // The play menu leaves the queue first, then the purchase menu is told which powerup to
        // sell.
        eventHolder->CallMenuCloseEventPlay.Raise();
        eventHolder->CallMenuOpenEventPowerupBuy.Raise(powerupEnum);
    }
}

void PlayButtonPowerup::RefreshGraphic() {
    // Being locked overrides the other two states, and unlimited time overrides the tick and the
    // badge. A chosen powerup with a count shows the tick, an unchosen one its badge, and one on a
    // timer just the timer.
    const bool isUnlocked = _playMatch3Holder->IsPowerupUnlock(powerupEnum);
    const bool isChosen = isUnlocked && _playMatch3Holder->IsPowerupActive(powerupEnum);
    const bool isUnlimited = isUnlocked && isTimerActive();
    powerupImage->sprite = powerupSprites.at(isUnlocked ? 1 : 0);
    buttonImage->sprite = buttonSprite.at(isChosen ? 1 : 0);
    timerDisplayer->Object().SetActive(isUnlimited);
    checkIconObject->SetActive(isChosen && !isUnlimited);
    _badgeMarker->Activation(isUnlocked && !isChosen && !isUnlimited);
    if (!isUnlocked) {
        return;
    }

    if (isUnlimited) {
        timerDisplayer->OnShowEnable(dataHolder().saveTime_FinishAt->TargetDateTime(), /*isClockVersion=*/false);
    } else {
        // A count of 3 shows "3"; a count of 0 shows "+" along with the green circle. The values
        // are set even while the badge is hidden by the tick.
        const int count = dataHolder().intValue();
        _badgeMarker->ShowData(count > 0 ? std::to_string(count) : "+");
        _badgeMarker->ActiveGreenCirclePlus(count <= 0);
    }
    Log::Info("{} RefreshGraphic isActive {}", ToString(powerupEnum), isChosen);
}
