#pragma once

#include "platform/scene/Component.hpp"
#include "platform/text/LocalizedString.hpp"
#include "services/wallet/ShopEnum.hpp"

class Animator;
class BadgeMarker;
class Button;
class Image;
class MergeEventHolderSciptable;
class PlayMatch3HolderScriptable;
class ResourceHolderScriptable;
class SaveIntTimerScriptable;
class Sprite;
class TimerDisplayer;

/// A powerup that can be taken into the level: locked, on offer with its count, chosen, or free for a while.
class PlayButtonPowerup : public Component {
public:
    ShopEnum powerupEnum = ShopEnum::PowerUpRocket;
    Ref<Button> _button;
    Ref<Image> buttonImage;
    /// Not chosen, chosen.
    std::vector<Ref<Sprite>> buttonSprite;
    Ref<PlayMatch3HolderScriptable> _playMatch3Holder;
    Ref<ResourceHolderScriptable> resourceHolder;
    Ref<BadgeMarker> _badgeMarker;
    Ref<TimerDisplayer> timerDisplayer;
    /// Locked, unlocked.
    std::vector<Ref<Sprite>> powerupSprites;
    Ref<Image> powerupImage;
    Ref<SceneObject> checkIconObject;
    Ref<Animator> _animator;
    /// With the parameter "LEVEL".
    LocalizedString lockedToast;
    Ref<MergeEventHolderSciptable> eventHolder;

    void StartRefresh();
    void OnClick();

    void HandleCreated() override;

private:
    SaveIntTimerScriptable& dataHolder() const;
    /// Whether a period of unlimited use is running.
    bool isTimerActive() const;
    void ChooseOrBuy();
    void RefreshGraphic();
};
