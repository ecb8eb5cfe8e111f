/*
 * Connects an event's state to its button, invitation and main menu. On start it offers the event
 * if the player is eligible, then makes the button and opens the invitation where the event allows
 * them. Clicks come back through the context interface and lead to either the invitation or the
 * main menu. A listener on the event's state keeps the expiry check attached to the timer only
 * while the event is active.
 */
#pragma once

#include "liveops/common/LiveOpsEntryMenuBase.hpp"
#include "liveops/common/LiveOpsHUDButtonBase.hpp"
#include "liveops/common/LiveOpsMenuBase.hpp"
#include "services/player/PlayerDataHolderScriptable.hpp"

/// Runs the event `T` in the home scene: offers it, makes its button and menus when they are first needed, and ends it
/// when its time is up.
template <class T>
class LiveOpsMasterBase : public Component, public ILiveOpsContext {
public:
    Ref<T> liveOpsSO;
    Ref<MergeEventHolderSciptable> eventHolder;
    Ref<PlayerDataHolderScriptable> playerDataHolder;
    Ref<SceneObject> hudParent;
    Ref<SceneObject> menuParent;

    void OnHudClicked() final {
        if (liveOpsSO->CanShowEntryMenu()) {
            TryOpenEntryMenu();
        } else {
            TryOpenMenu();
        }
    }

    void OnEntryStartClicked() final {
        liveOpsSO->CallActiveState();
        // Once the event has been made active, the same choice as for a click on the button is
        // made again. It leads to the main menu as soon as the event no longer allows the
        // invitation.
        OnHudClicked();
    }

    /// For testers: takes a made-up result as if a level had been played.
    virtual void OnFakeResultUpdate(const PlayerLevelResult& result) = 0;

    void HandleCreated() override {
        const LiveOpsState state = liveOpsSO->CurrentState();
        Log::Info("{}  state.{}", Object().Name(), ToString(state));
        // Only the menu leads out of these, and the last run may have ended before it could.
        if (state == LiveOpsState::Finished || state == LiveOpsState::Lost) {
            TryOpenMenu();
        }
    }

    void HandleEnabled() override {
        eventHolder->OnPlayerLevelResultUpdatedEvent.Add(*this, &LiveOpsMasterBase::OnPlayerResultUpdate);
        liveOpsSO->OnChangeStateEvent.Add(*this, &LiveOpsMasterBase::HandleExpiredStateSubscription);
        // An event that is already active raises no change of state, so the present state is
        // handled once by hand. The listener is added first, so that a change made during this
        // call is heard too.
        HandleExpiredStateSubscription();
    }

    void HandleStarted() override {
        liveOpsSO->TesterBindMaster(Object());
        // This may change the state, so it runs before the button and the invitation ask the event
        // whether they may show.
        TryAvailability();
        TryCreateHud();
        TryOpenEntryMenu();
    }

    void HandleDisabled() override {
        eventHolder->OnPlayerLevelResultUpdatedEvent.RemoveAll(*this);
        liveOpsSO->OnChangeStateEvent.RemoveAll(*this);
        UnsubscribeExpiredState();
    }

protected:
    virtual void OnPlayerResultUpdate() = 0;

    void TryOpenMenu() {
        // The menu is made on first need and reused for later openings.
        if (!menuInstance) {
            menuInstance = liveOpsSO->menuTemplate->Create(*menuParent, *this);
        }
        if (!entryMenuInstance) {
            menuInstance->MenuOpen();
            return;
        }
        // The player has just joined, so nothing may come between the two menus.
        Log::Error("{} entryMenuInstance. usNull.False", liveOpsSO->Name());
        menuInstance->MenuOpenNext();
        // Forgetting the invitation makes later openings take the ordinary path above, and a later
        // invitation starts from a new copy.
        entryMenuInstance = nullptr;
    }

private:
    void TryAvailability() {
        if (liveOpsSO->IsEligible()) {
            liveOpsSO->ChangeState(LiveOpsState::Available);
        }
    }

    void TryCreateHud() {
        if (liveOpsSO->CanShowHud() && !hudInstance) {
            hudInstance = liveOpsSO->hudTemplate->Create(*hudParent, *this);
        }
    }

    void TryOpenEntryMenu() {
        if (!liveOpsSO->CanShowEntryMenu()) {
            return;
        }
        if (!entryMenuInstance) {
            entryMenuInstance = liveOpsSO->entryMenuTemplate->Create(*menuParent, *this);
        }
        entryMenuInstance->MenuOpen();
    }

    void HandleExpiredStateSubscription() {
        if (liveOpsSO->CompareCurrentState(LiveOpsState::Active)) {
            SubscribeExpiredState();
        } else {
            UnsubscribeExpiredState();
        }
    }

    void SubscribeExpiredState() {
        // The flag keeps repeated notices of the active state from adding a second listener.
        if (!std::exchange(hasExpiredListener, true)) {
            eventHolder->OnTimerUpdateEvent.Add(*this, &LiveOpsMasterBase::CheckExpired);
            // The time may have run out while nothing was listening, so it is checked at once. The
            // flag is already set by then, so if the change to expired comes back through the
            // state listener, the timer listener is properly removed.
            CheckExpired();
        }
    }

    void UnsubscribeExpiredState() {
        if (std::exchange(hasExpiredListener, false)) {
            eventHolder->OnTimerUpdateEvent.Remove(*this, &LiveOpsMasterBase::CheckExpired);
        }
    }

    void CheckExpired() {
        if (!liveOpsSO->TimeFinishAt().IsCountingDown()) {
            liveOpsSO->ChangeStateFromTo(LiveOpsState::Active, LiveOpsState::Expired);
        }
    }

    Ref<LiveOpsHUDButtonBase<T>> hudInstance;
    Ref<LiveOpsMenuBase<T>> menuInstance;
    Ref<LiveOpsEntryMenuBase<T>> entryMenuInstance;
    bool hasExpiredListener = false;
};
