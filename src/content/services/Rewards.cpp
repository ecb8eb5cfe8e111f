/*
 * Builds what is needed to give the player resources as flying images: the granter with its
 * wallet, icons and image templates, and reward items for a fixed amount. RewardOf makes an item
 * that refers to the granter, and the granter picks the template that belongs to the resource. The
 * templates come from FlyingRewardTemplate, which varies the landing sound and the colour of the
 * trail and keeps the motion the same.
 */
#include "content/services/Rewards.hpp"

#include "content/framework/Sounds.hpp"
#include "content/framework/Vibrations.hpp"
#include "content/services/Economy.hpp"
#include "content/theme/Theme.hpp"
#include "home/rewards/ParticleLayerManager.hpp"
#include "platform/particles/ParticleRenderer.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "services/rewards/FlyingReward.hpp"

using DrelkAssets::Audio::ScriptableAudio;

namespace {

constexpr Vector2 kImageSize{92, 92};
constexpr int kImagesPerReward = 8;
// Two more than one reward sends out, so a single reward fits the initial pool. Two at once would
// want 16 images and go beyond it.
constexpr int kImagesPooled = 10;

/// In the board's units, as the fan-out is: the home scene scales both up to its own.
ParticleLayerManager& AddTrail(SceneObject& root, Color color) {
    // Goes to the particle system and to the layer data below, and the two must agree. At 1.2 per
    // unit, a path of 5 units leaves 6 sparkles.
    constexpr float kSparklesPerUnit = 1.2f;
    // Sparkles are emitted by distance and live in world space, so they stay behind along the
    // path, and an image at rest leaves none.
    ParticleSystem& sparkles = AddParticles(root,
                                            {.sprites = {"ui/sparkle"},
                                             .looping = true,
                                             .rateOverDistance = kSparklesPerUnit,
                                             .shape = ParticleShape::Circle(0.2f),
                                             .lifetime = {0.2f, 0.4f},
                                             .size = {0.2f, 0.4f},
                                             .spin = {-120, 120},
                                             .color = color,
                                             .colorOverLifetime = Gradient::FadeOut(0.3f),
                                             .space = ParticleSpace::World},
                                            CanvasOrder::kRewards - 1);
    auto& renderer = sparkles.Object().Get<ParticleRenderer>();
    renderer.sortingLayer = "UI";

    auto& layers = root.Add<ParticleLayerManager>();
    // The offset of -1 matches the order given above, one below CanvasOrder::kRewards, and keeps
    // the trail behind the image.
    layers.particleDataList = {
        {.renderer = renderer, .particle = sparkles, .layerOffset = -1, .rateOverDistance = kSparklesPerUnit}};
    return layers;
}

// The set-up function holds copies of the sound's name and the colour, so it does not depend on
// the caller's arguments still being there.
FlyingReward& FlyingRewardTemplate(std::string_view name, std::string landingSound, Color trailColor) {
    return DefineTemplate<FlyingReward>(name, [=](SceneObject& root) {
        root.Rect().SetSize(kImageSize);
        auto& reward = root.Add<FlyingReward>();
        reward.initialPoolSize = kImagesPooled;
        reward.rewardCanvas = root.Add<Canvas>(CanvasOrder::kRewards);
        reward.image = root.Add<Image>();
        // The box is square, so an icon of another shape is fitted inside it and not stretched.
        reward.image->preserveAspect = true;
        reward.image->raycastTarget = false;
        reward.particleLayerManager = AddTrail(root.AddChild("Trail"), trailColor);

        // The curves are tuned to each other. The spread reaches its 1.5 at 0.08, while flyCurve
        // stays at 0 until 0.2, so the images fan out first and then set off for the target. The
        // scale peaks at 1.1 at that same 0.2 and shrinks to 0.7 on arrival.
        reward.moveAwayCurve = AnimationCurve::EaseOut(0, 0, 0.08f, 1.5f);
        reward.duration = 0.85f;
        reward.flyCurve = {{0, 0}, {0.2f, 0}, {1, 1, 2.2f, 0}};
        reward.scaleCurve = {{0, 0.6f}, {0.2f, 1.1f}, {0.75f, 1}, {1, 0.7f}};
        reward.onTargetReached.Add(Sound(landingSound), &ScriptableAudio::Play);
    });
}

}  // namespace

AddResourceHelper& RewardGranter() {
    return Assets::Define<AddResourceHelper>("RewardGranter", [](AddResourceHelper& granter) {
        granter.resourceHolder = Wallet();
        granter.spriteHolder = ResourceIcons();
        granter.defaultFlyingRewardTemplate = FlyingRewardTemplate("FlyingReward", "reward/collect", Theme::kCream);
        // Coins, gems and hearts have their own sound and trail. Other kinds, such as boosters,
        // have no entry and are left to the default template.
        granter.perResourceFlyingRewards = {
            {ShopEnum::Coin, FlyingRewardTemplate("FlyingCoin", "reward/coin", Theme::kSunlight)},
            {ShopEnum::Gem, FlyingRewardTemplate("FlyingGem", "reward/gem", Color::White())},
            {ShopEnum::Heart, FlyingRewardTemplate("FlyingHeart", "reward/heart", Theme::kWarning)},
        };
        granter.defaultCount = kImagesPerReward;
        granter.stepVibration = LightVibration();
    });
}

ResourceReward& RewardOf(ShopEnum resource, int amount) {
    // Resource and amount are both in the name, so 50 coins and 100 coins are two assets. Without
    // the amount, the second call would get the first one's value.
    const std::string name = fmt::format("Reward/{}/{}", ToString(resource), amount);
    return Assets::Define<ResourceReward>(name, [=](ResourceReward& reward) {
        reward.resource = resource;
        reward.value = amount;
        reward.spriteHolder = ResourceIcons();
        // "reward/coins" is another sound than "reward/coin", which a single flying coin plays on
        // landing.
        reward.applyAudio = Sound(resource == ShopEnum::Coin ? "reward/coins" : "reward/sparkle");
        reward.addResourceHelper = RewardGranter();
    });
}
