/*
 * Shows one reward as an icon and gets it to the HUD. The SetInfo methods all begin with Display;
 * from there the icon idles, flies to a given point, or shows for a while and then tries the HUD.
 * For gems and coins that last step hands over to a swarm of images that count the amount into the
 * wallet, and for other rewards to a twin icon that makes the flight. Showing, shining and fading
 * have separate routine handles, so one can be replaced without the others.
 */
#include "home/rewards/RewardMaster_FlyObjectPref.hpp"

#include "framework/utilities/MathUtilities.hpp"
#include "home/rewards/ParticleLayerManager.hpp"
#include "home/rewards/RewardMaster.hpp"
#include "home/rewards/RewardMaster_Fly.hpp"
#include "merge/hud/MergeHUDOverlay.hpp"
#include "merge/views/ParticleMaster.hpp"
#include "merge/world/MergeLayerHolderScriptable.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/ScopeExit.hpp"
#include "platform/particles/UiParticle.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "services/rewards/AddResourceHelper.hpp"
#include "services/rewards/FlyingReward.hpp"
#include "services/wallet/ResourceHolderScriptable.hpp"
#include "services/wallet/ShopEnum.hpp"
#include "services/wallet/SpriteHolderScriptable.hpp"
#include "services/wallet/TextHolderScriptable.hpp"

#include <algorithm>

namespace {

constexpr float kArcHeight = 400;
constexpr float kMidFlightSwell = 1.3f;
constexpr float kBriefShine = 0.1f;
constexpr float kShineFadeDuration = 1.5f;

constexpr int kCurrencyImages = 10;
constexpr float kCurrencyInterval = 10;
constexpr float kCurrencyScale = 1.25f;
constexpr float kCurrencyTrailDensity = 0.01f;

}  // namespace

RewardMaster_FlyObjectPref& RewardMaster_FlyObjectPref::Create(SceneObject* parent) const {
    RewardMaster_FlyObjectPref& icon = Instantiate(*this, parent);
    // The copy starts from the base curve of the icon Create is called on; ChangeScale can replace
    // it afterwards.
    icon._scaleCurveCurrent = scaleCurveBase;
    return icon;
}

void RewardMaster_FlyObjectPref::HandleEnabled() {
    // An idle icon that is disabled and enabled again returns to its pose this way, since
    // SetInfo_IdleInPos stores the name.
    if (!_defaultAnimationName.empty()) {
        _animator->Play(_defaultAnimationName);
    }
}

void RewardMaster_FlyObjectPref::SetInfo_Flying(const ShopResourceClass& reward, Vector3 origin, float showDelay,
                                                RewardFlyEnum kind) {
    Display(reward, origin);
    show_ = StartRoutine(ShowThenLeave(origin, showDelay, kind));
}

void RewardMaster_FlyObjectPref::SetInfo_Flying(const ShopResourceClass& reward, Vector3 origin, Vector3 destinationPos,
                                                SceneObject* desTransform, float /*showDelay*/,
                                                RewardFlyEnum /*kind*/) {
    Display(reward, origin);
    show_ = StartRoutine(FlyTo(origin, destinationPos, desTransform));
}

void RewardMaster_FlyObjectPref::SetInfo_IdleInPos(const ShopResourceClass& reward, Vector3 position,
                                                   RewardFlyEnum kind) {
    Display(reward, position);
    Shine(kind);
    _defaultAnimationName = "IdleShow";
    _animator->Play(_defaultAnimationName);
}

// The stored reward stays the same, so a later flight still heads for that reward's place in the
// HUD.
void RewardMaster_FlyObjectPref::ChangeIcon(Ref<Sprite> sprite) {
    iconImage->sprite = sprite;
    amountText->text.clear();
}

void RewardMaster_FlyObjectPref::ChangeScale(float startFactor, float endFactor) {
    // Factors 1 and 0.5 give 1 at the start, 1.3 halfway and 0.5 at the end.
    ChangeScale({{0, startFactor}, {0.5f, startFactor * kMidFlightSwell}, {1, endFactor}});
}

void RewardMaster_FlyObjectPref::Display(const ShopResourceClass& reward, Vector3 position) {
    // A routine still running for an earlier reward would go on moving this icon or end it.
    show_.Stop();
    Object().SetPosition(position);
    resourceInfo = reward;
    iconImage->sprite = spriteHolder->GetSprite(reward.type);
    amountText->text = textHolder->GetResourceShowText(reward);
}

// --- Flying ---

Routine RewardMaster_FlyObjectPref::ShowThenLeave(Vector3 origin, float showDelay, RewardFlyEnum kind) {
    // The icon is already in place but stays hidden until its delay is over, which spaces out a
    // batch.
    _animator->Play("IdleHide");
    co_await Seconds(showDelay);
    _animator->Play("Show");
    Shine(kind);
    co_await Seconds(showDuration);
    TryFlyToHud(origin);
}

void RewardMaster_FlyObjectPref::TryFlyToHud(Vector3 origin) {
    // On success other objects carry the reward on, so this icon is done; otherwise it leaves from
    // where it stands.
    if (FlyToHud(origin)) {
        EndView();
    } else {
        _animator->Play("HideUp");
    }
}

bool RewardMaster_FlyObjectPref::FlyToHud(Vector3 origin) {
    // The checks come first, so a false result leaves the wallet untouched and no HUD part
    // activated.
    if (!MergeHUDOverlay::Instance || !RewardMaster::instance) {
        return false;
    }
    const HUDEnum partType = MergeHUDOverlay::ResourceToHUDEnum(resourceInfo.type);
    SceneObject* part = MergeHUDOverlay::Instance->GetTransform(partType);
    if (!part) {
        return false;
    }
    MergeHUDOverlay::Instance->ActivePart(partType);

    if (resourceInfo.type == ShopEnum::Gem || resourceInfo.type == ShopEnum::Coin) {
        ScatterCurrency(origin);
    } else {
        // A twin makes the flight, since this icon may belong to a menu that is about to close.
        RewardMaster_Fly& flyer = RewardMaster::instance->GetRewardMasterFly();
        // Create gave the twin only the base curve, so it gets this icon's own. Setting it after
        // the start works because FlyTo evaluates the curve again each frame.
        flyer.ShowRewardsInPosToPos(resourceInfo, Object().Position(), part->Position(), part, RewardFlyEnum::None)
            .ChangeScale(_scaleCurveCurrent);
    }
    return true;
}

void RewardMaster_FlyObjectPref::ScatterCurrency(Vector3 origin) {
    AddResourceHelper& granter = *RewardMaster::instance->GetRewardMasterFly().addResourceHelper;
    FlyingReward& image = *granter.GetFlyingRewardTemplate(resourceInfo.type);
    ParticleLayerManager& trail = *image.particleLayerManager;

    // The template is made for the level scene. It is borrowed for as long as it takes to create the images.
    const auto fit = [&](int order, int trailOrder, float scale, int worldScale, float trailDensity) {
        image.SetCanvas(order);
        image.SetScaleFactor(scale);
        image.SetMoveAwayFactor(static_cast<float>(worldScale));
        trail.SetLayer(trailOrder);
        trail.SetScale(worldScale);
        trail.SetRateOverDistance(trailDensity);
    };
    // Both orders are read as this is built, before the fit below overwrites them, and put back
    // when the function ends. Scales and density aren't read but go back to 1.
    const ScopeExit giveBack(
        [&, order = image.GetCanvasOrder(), trailOrder = trail.GetLayer()] { fit(order, trailOrder, 1, 1, 1); });
    const int order = layerHolder->layerRewarding2;
    fit(order, order, kCurrencyScale, layerHolder->cameraFactorGameToMerge, kCurrencyTrailDensity);

    Log::Warning("ToDo: fix remove and add process in the flyingReward");
    // The grant is in the wallet already; the images only count it in. What was spent while the reward was on show is
    // not there to be taken out, and so does not come back either.
    const int inFlight = std::clamp(resourceHolder->GetAmount(resourceInfo.type), 0, resourceInfo.count);
    resourceHolder->AddAmount(resourceInfo.type, -inFlight, -resourceInfo.minutes);
    // Runs on RewardMaster because TryFlyToHud ends this icon right afterwards.
    RewardMaster::instance->StartRoutine(
        granter.AddWithAnimation(resourceInfo.type, inFlight, origin, kCurrencyImages, kCurrencyInterval, image));
}

// The target is held as a Ref because it may be destroyed during the flight; it then tests as
// empty and no burst is made.
Routine RewardMaster_FlyObjectPref::FlyTo(Vector3 origin, Vector3 destination, Ref<SceneObject> target) {
    _animator->Play("IdleShow");
    const Vector3 crest = origin + Math::kUp * kArcHeight;
    for (float time = 0; time < flyDuration; time += Time::Delta()) {
        const float progress = time / flyDuration;
        Object().SetLocalScale(_scaleCurveCurrent.Evaluate(progress));
        // A curve that overshoots would carry the icon past its target and back.
        const float along = Math::Clamp01(flyCurve.Evaluate(progress));
        Object().SetPosition(DrelkAssets::Utilities::MathUtilities::BezierLerp(origin, crest, destination, along));
        co_await NextFrame();
    }
    // The loop stops short of progress 1, so the exact end is set here; with a flyDuration of 0
    // this is the whole flight.
    Object().SetPosition(destination);
    _animator->Play("IdleHide");
    if (target && ParticleMaster::Instance) {
        ParticleMaster::Instance->CreateParticle(ParticleEnum::GatherBlast, *target);
    }
    EndView();
}

// --- Shining ---

void RewardMaster_FlyObjectPref::Shine(RewardFlyEnum kind) {
    // A fade still due from the last shine would otherwise dim the new one.
    shine_.Stop();
    if (kind != RewardFlyEnum::ShineInPlace && kind != RewardFlyEnum::ShineAndFade) {
        return;
    }
    if (!_currentParticle) {
        _currentParticle = Instantiate(*particlePref, particleParent.Get());
        _currentParticle->Object().SetLocalScale(1);
    }
    _currentParticle->Play();
    if (kind == RewardFlyEnum::ShineAndFade && Object().IsActiveInHierarchy()) {
        shine_ = StartRoutine(FadeShineSoon());
    }
}

Routine RewardMaster_FlyObjectPref::FadeShineSoon() {
    co_await Seconds(kBriefShine);
    // The two waits of 0.1 s add up: the fade begins after 0.2 s and is complete after about 1.7
    // s.
    FadeFast(kBriefShine, kShineFadeDuration);
}

void RewardMaster_FlyObjectPref::FadeFast(float delayDuration, float fadeDuartion) {
    if (_currentParticle) {
        // Restarting keeps two fades from writing the same alpha.
        RestartRoutine(fade_, FadeShine(delayDuration, fadeDuartion));
    }
}

Routine RewardMaster_FlyObjectPref::FadeShine(float delay, float duration) {
    // The fade works through a CanvasGroup; an effect without one is left as it is.
    const Ref<CanvasGroup> group = _currentParticle->Object().Find<CanvasGroup>();
    if (!group) {
        Log::Error("ERROR: CavnasGroup NOT found name.{}", _currentParticle->Object().Name());
        co_return;
    }
    const float startAlpha = group->alpha;
    co_await Seconds(delay);
    for (float time = 0; time < duration; time += Time::Delta()) {
        // Starting from 0.8, the alpha is 0.4 halfway through. It doesn't reach 0 inside the loop,
        // hence the assignment after it.
        group->alpha = startAlpha * (1 - time / duration);
        co_await NextFrame();
    }
    group->alpha = 0;
}
