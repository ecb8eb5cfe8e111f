#pragma once

#include "home/queue/MergeMenu_Base.hpp"
#include "platform/scene/Component.hpp"
#include "services/wallet/ShopResourceClass.hpp"

#include <deque>

class Button;
class MergeEventHolderSciptable;
class ShopBundleOfferDisplayer;

/// Presents a list of rewards, lets them shine, and flies them to the HUD when they are claimed. Granting them is up to
/// whoever asks.
class MergeMenu_Rewarding : public MergeMenu_Base {
public:
    Ref<Button> mainButton;
    Ref<MergeEventHolderSciptable> eventHolder;
    Ref<ShopBundleOfferDisplayer> shopBundleOfferDisplayer;

    static MergeMenu_Rewarding& Create(const MergeMenu_Rewarding& menuTemplate, SceneObject* parent);

    /// Each request gets an opening of its own. `onClaimAction` may be empty.
    void MenuOpen(std::vector<ShopResourceClass> resources, Action onClaimAction);

private:
    struct Request {
        std::vector<ShopResourceClass> resources;
        Action onClaimAction;
    };

    void AwakeExtra() override;
    void OpenNowExtra() override { RestartRoutine(reveal_, Reveal()); }
    Routine Reveal();
    void Claim();

    /// The first is the one on screen, or the next to be.
    std::deque<Request> requests_;
    RoutineHandle reveal_;
};

/// Makes the rewarding menu when it is first needed.
class MenuMaster_Rewarding : public Component {
public:
    static inline Ref<MenuMaster_Rewarding> Instance;

    Ref<SceneObject> menuParent;
    Ref<MergeMenu_Rewarding> menuTemplate;

    bool IsOpen() const { return _menuInstance && _menuInstance->IsOpen(); }
    void CallOpenMenu(std::vector<ShopResourceClass> resources, Action finishAction);

    void HandleCreated() override;

private:
    Ref<MergeMenu_Rewarding> _menuInstance;
};
