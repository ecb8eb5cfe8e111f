/*
 * Puts an invitation into the menu queue and passes the player's answer on to the event's master
 * through the context given at creation. Opening and closing go through the queue, while the
 * countdown listens to the shared timer only as long as the menu is enabled.
 */
#pragma once

#include "framework/utilities/GlobalMethodHelper.hpp"
#include "home/queue/MergeMenu_Base.hpp"
#include "liveops/common/ILiveOpsContext.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/core/DateTime.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Button.hpp"

/// The menu that invites the player to join the event `T`. It counts down to the end of the UTC day.
template <class T>
class LiveOpsEntryMenuBase : public MergeMenu_Base {
public:
    Ref<ILiveOpsContext> LiveOpsContext;
    Ref<Button> closeButton;
    Ref<Button> mainButton;
    Ref<T> liveOpsSO;
    Ref<Text> timerText;
    Ref<MergeEventHolderSciptable> eventHolder;

    /// Called on the template.
    LiveOpsEntryMenuBase& Create(SceneObject& parent, ILiveOpsContext& context) const {
        return Instantiate(*this, &parent, [&](LiveOpsEntryMenuBase& menu) { menu.LiveOpsContext = context; });
    }

    void MenuOpen() { AddWaitingToOpen(); }

    void MenuClose() {
        liveOpsSO->SendEntryClickToDataBase("EntryMenuClick_Close");
        RemoveWaiting();
    }

    void HandleEnabled() override {
        eventHolder->OnTimerUpdateEvent.Add(*this, &LiveOpsEntryMenuBase::RefreshTimer);
        // Fills the text at once, so that no stale time shows until the next timer update.
        RefreshTimer();
    }

    void HandleDisabled() override {
        eventHolder->OnTimerUpdateEvent.Remove(*this, &LiveOpsEntryMenuBase::RefreshTimer);
    }

protected:
    // An override has to call this one, or neither button responds. The start handler is virtual,
    // so a derived version of it is the one that runs.
    void AwakeExtra() override {
        closeButton->onClick.Add(*this, &LiveOpsEntryMenuBase::MenuClose);
        mainButton->onClick.Add(*this, &LiveOpsEntryMenuBase::OnStartClicked);
    }

    void OpenNowExtra() final { RefreshMenu(); }
    /// For an invitation whose contents change between openings.
    virtual void RefreshMenu() {}

    virtual void OnStartClicked() {
        liveOpsSO->SendEntryClickToDataBase("EntryMenuClick_Start");
        // The master is told before this menu leaves the queue, so the event's own menu can be
        // placed right behind it.
        LiveOpsContext->OnEntryStartClicked();
        MenuClose();
    }

private:
    void RefreshTimer() {
        // The clock is read once, so both uses agree even around midnight. At 21:30 UTC the
        // difference is 2 hours 30 minutes.
        const DateTime now = DateTime::UtcNow();
        timerText->text = GlobalMethodHelper::GetTime_ClockStyle(now.Date().AddDays(1) - now);
    }
};
