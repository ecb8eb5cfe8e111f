/*
 * Queues the event's main menu, either in the ordinary way or as the very next one, and has the
 * derived class refresh its contents on each opening. The first-time mark lasts from the queuing
 * until the menu is closed.
 */
#pragma once

#include "home/queue/MergeMenu_Base.hpp"
#include "liveops/common/ILiveOpsContext.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/ui/Button.hpp"

/// The menu that shows how the event `T` stands.
template <class T>
class LiveOpsMenuBase : public MergeMenu_Base {
public:
    Ref<ILiveOpsContext> LiveOpsContext;
    Ref<Button> closeButton;
    Ref<T> liveOpsSO;

    /// Called on the template.
    LiveOpsMenuBase& Create(SceneObject& parent, ILiveOpsContext& context) const {
        return Instantiate(*this, &parent, [&](LiveOpsMenuBase& menu) { menu.LiveOpsContext = context; });
    }

    /// Whether this is the opening that follows joining.
    bool IsFirstTimeOpen() const { return isFirstTimeOpen_; }

    void MenuOpen() { AddWaitingToOpen(); }

    void MenuOpenNext() {
        // Set before queuing, so that the refresh can already read it should the menu open
        // immediately.
        isFirstTimeOpen_ = true;
        AddWaitingToOpenNext();
    }

    // An override has to call this one, or the mark stays set and the menu stays in the queue.
    virtual void MenuClose() {
        isFirstTimeOpen_ = false;
        RemoveWaiting();
    }

protected:
    void AwakeExtra() override { closeButton->onClick.Add(*this, &LiveOpsMenuBase::MenuClose); }
    void OpenNowExtra() final { OnOpenRefreshMenu(); }
    virtual void OnOpenRefreshMenu() = 0;

private:
    bool isFirstTimeOpen_ = false;
};
