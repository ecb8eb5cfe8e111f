#pragma once

#include "home/rewards/RewardFlyEnum.hpp"
#include "platform/core/AnimationCurve.hpp"
#include "platform/scene/Component.hpp"
#include "services/wallet/ShopResourceClass.hpp"

class Animator;
class Image;
class MergeLayerHolderScriptable;
class ResourceHolderScriptable;
class Sprite;
class SpriteHolderScriptable;
class Text;
class TextHolderScriptable;
class UiParticle;

/// The icon and amount of one reward, which can stand in a menu, shine, and fly to its part of the HUD.
class RewardMaster_FlyObjectPref : public Component {
public:
    Ref<Image> iconImage;
    Ref<Text> amountText;
    Ref<SpriteHolderScriptable> spriteHolder;
    /// With the states "IdleHide", "Show", "IdleShow" and "HideUp".
    Ref<Animator> _animator;
    /// How long it shows before it leaves.
    float showDuration = 0;
    float flyDuration = 1.1f;
    Ref<TextHolderScriptable> textHolder;
    Ref<UiParticle> particlePref;
    Ref<MergeLayerHolderScriptable> layerHolder;
    // Both run from 0 to 1 over a flight.
    AnimationCurve flyCurve;
    AnimationCurve scaleCurveBase;
    Ref<ResourceHolderScriptable> resourceHolder;
    Ref<SceneObject> particleParent;

    /// Called on the template.
    RewardMaster_FlyObjectPref& Create(SceneObject* parent) const;

    const ShopResourceClass& Reward() const { return resourceInfo; }

    /// Appears after the delay, shows for a while and leaves for the HUD.
    void SetInfo_Flying(const ShopResourceClass& reward, Vector3 origin, float showDelay, RewardFlyEnum kind);
    /// Flies at once and without shining, whatever the last two say.
    void SetInfo_Flying(const ShopResourceClass& reward, Vector3 origin, Vector3 destinationPos,
                        SceneObject* desTransform, float showDelay, RewardFlyEnum kind);
    /// Stays where it is.
    void SetInfo_IdleInPos(const ShopResourceClass& reward, Vector3 position, RewardFlyEnum kind);

    /// Leaves for the HUD, or fades away where the HUD has no place for it.
    void TryFlyToHud(Vector3 origin);
    /// Says whether the reward went on its way. Gems and coins leave the wallet here, and come back as they land.
    bool FlyToHud(Vector3 origin);

    /// Also clears the amount.
    void ChangeIcon(Ref<Sprite> sprite);
    // The scale over the next flight.
    void ChangeScale(AnimationCurve curve) { _scaleCurveCurrent = std::move(curve); }
    void ChangeScale(float startFactor, float endFactor);
    /// Fades the shine out.
    void FadeFast(float delayDuration, float fadeDuartion);
    void EndView() { Object().Destroy(); }

    void HandleEnabled() override;
    void HandleDisabled() override { StopAllRoutines(); }

private:
    void Display(const ShopResourceClass& reward, Vector3 position);
    Routine ShowThenLeave(Vector3 origin, float showDelay, RewardFlyEnum kind);
    Routine FlyTo(Vector3 origin, Vector3 destination, Ref<SceneObject> target);
    void ScatterCurrency(Vector3 origin);
    void Shine(RewardFlyEnum kind);
    Routine FadeShineSoon();
    Routine FadeShine(float delay, float duration);

    AnimationCurve _scaleCurveCurrent;
    ShopResourceClass resourceInfo;
    std::string _defaultAnimationName;
    RoutineHandle show_;
    RoutineHandle shine_;
    RoutineHandle fade_;
    Ref<UiParticle> _currentParticle;
};
