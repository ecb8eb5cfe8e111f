#pragma once

#include "framework/prefs/PrefTime.hpp"
#include "framework/utilities/ShownTime.hpp"
#include "home/hud/HUDButton.hpp"
#include "liveops/common/ILiveOpsContext.hpp"
#include "liveops/common/LiveOpsScriptable.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/text/LocalizedText.hpp"
#include "platform/text/Text.hpp"
#include "services/wallet/TextHolderScriptable.hpp"

/// The HUD button of the event `T`. It shows the time that is left, and shows and hides itself with the event's state.
template <class T>
class LiveOpsHUDButtonBase : public HUDButton {
public:
    Ref<ILiveOpsContext> liveOpsContext;
    Ref<T> liveOpsSO;
    Ref<Button> button;
    Ref<Text> timerText;
    Ref<MergeEventHolderSciptable> eventHolder;
    /// Covers the timer with a word while the event is not running.
    Ref<SceneObject> startGraphicObject;
    Ref<LocalizedText> startLocalize;
    Ref<TextHolderScriptable> textHolder;

    /// Called on the template.
    LiveOpsHUDButtonBase& Create(SceneObject& parent, ILiveOpsContext& context) const {
        return Instantiate(*this, &parent, [&](LiveOpsHUDButtonBase& hud) { hud.liveOpsContext = context; });
    }

    void OnClickButton() override {
        HUDButton::OnClickButton();
        liveOpsContext->OnHudClicked();
    }

    void HandleCreated() override { ListenTo(*button); }

    void HandleEnabled() override {
        if (_subscribed || !liveOpsSO) {
            return;
        }
        eventHolder->OnTimerUpdateEvent.Add(*this, &LiveOpsHUDButtonBase::RefreshTimer);
        liveOpsSO->OnChangeStateEvent.Add(*this, &LiveOpsHUDButtonBase::RefreshGraphic);
        RefreshGraphic();
        // Only now, so that a button which has just hidden itself goes on listening for the moment to appear.
        _subscribed = true;
    }

    void HandleDisabled() override { Unsubscribe(); }
    void HandleDestroyed() override { Unsubscribe(); }

protected:
    virtual bool CanHUDActive() const = 0;

private:
    void Unsubscribe() {
        if (std::exchange(_subscribed, false)) {
            eventHolder->OnTimerUpdateEvent.RemoveAll(*this);
            liveOpsSO->OnChangeStateEvent.RemoveAll(*this);
        }
    }

    void RefreshGraphic() {
        timerText->Object().SetActive(!liveOpsSO->CompareCurrentState(LiveOpsState::Available));
        Object().SetActive(CanHUDActive());
        RefreshGraphic_StartPack();
        RefreshTimer();
    }

    void RefreshGraphic_StartPack() {
        const LiveOpsState state = liveOpsSO->CurrentState();
        startGraphicObject->SetActive(state != LiveOpsState::Active);
        if (state != LiveOpsState::Active) {
            startLocalize->SetTerm(state == LiveOpsState::Available ? textHolder->buttonTextStart
                                                                    : textHolder->buttonTextFinished);
        }
    }

    void RefreshTimer() {
        if (timerText && timerText->Object().IsActiveInHierarchy()) {
            timerText->text = ShownTime::Alphabet(liveOpsSO->TimeFinishAt().Remaining());
        }
    }

    bool _subscribed = false;
};
