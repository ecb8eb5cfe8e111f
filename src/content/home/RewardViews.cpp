/*
 * Builds the views that show rewards: icons that fly to their place, the backdrop behind them, the
 * bubble that previews a chest and the item that drops towards a button of the HUD. The Build
 * functions describe templates, and the two Add functions at the end put the masters into a scene
 * and hand them those templates. The flyer and the preview bubble share one reward icon, so a
 * change to it shows in both. Motion is split between clips defined here and curves given to the
 * components, and the end values of one must meet the start values of the other.
 */
#include "content/home/RewardViews.hpp"

#include "content/framework/Sounds.hpp"
#include "content/home/HomeParts.hpp"
#include "content/merge/MergeAssets.hpp"
#include "content/services/Economy.hpp"
#include "content/services/Rewards.hpp"
#include "content/shop/Catalogue.hpp"
#include "content/theme/Widgets.hpp"
#include "framework/audio/ScriptableAudio.hpp"
#include "home/hud/HUDRewardDrop.hpp"
#include "home/rewards/RewardMaster.hpp"
#include "home/rewards/RewardMaster_Backdrop.hpp"
#include "home/rewards/RewardMaster_Fly.hpp"
#include "home/rewards/RewardMaster_FlyObjectPref.hpp"
#include "home/rewards/RewardPreviewMaster.hpp"
#include "merge/hud/MergeHUD.hpp"
#include "merge/world/MergeLayerHolderScriptable.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/AnimationCurve.hpp"
#include "platform/particles/UiParticle.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "services/rewards/AddResourceHelper.hpp"
#include "services/wallet/ResourceHolderScriptable.hpp"
#include "services/wallet/SpriteHolderScriptable.hpp"
#include "services/wallet/TextHolderScriptable.hpp"
#include "shop/catalogue/ShopBundleHolderSciptable.hpp"

using DrelkAssets::Audio::ScriptableAudio;

using namespace Widgets;

namespace {

// Used for the flyer's startDelay as well as its intervalDelay, so changing it moves both.
constexpr float kBatchStagger = 0.15f;
constexpr float kShowSeconds = 0.9f;
// This and kDropSeconds set the lengths of the drop item's clips and also enter its total
// duration. Change them here and not in the clips, or the total no longer matches.
constexpr float kPopSeconds = 0.9f;
constexpr float kDropSeconds = 0.5f;

// The sparkles start on a ring with half the icon's side as its radius, 100 units, and the rays
// reach wider at 200 * 1.7 = 340. At a rate of 5 and a lifetime of 0.9, about four or five
// sparkles are alive at once. They grow from nothing and shrink back to it, so none pops in or
// out.
UiParticle& ShineTemplate() {
    return DefineTemplate<UiParticle>("RewardShine", [](SceneObject& root) {
        root.Add<CanvasGroup>();
        AttachUiParticles(root, {.sprites = {"ui/sparkle"},
                                 .looping = true,
                                 .rate = 5,
                                 .shape = ParticleShape::Ring(kRewardIconSize / 2),
                                 .lifetime = 0.9f,
                                 .speed = {10, 40},
                                 .size = {30, 54},
                                 .sizeOverLifetime = AnimationCurve{{0, 0}, {0.4f, 1}, {1, 0}}});
        AddRays(root, Sized(kRewardIconSize * 1.7f));
    });
}

// All clips move the body and leave the root alone, so the root stays free to be placed and flown.
// Show ends at a scale of 1.25, the value at which scaleCurveBase begins, so there is no jump
// between showing and flying. HideUp switches the root off at its end, so an icon has to be made
// active again before it can be reused.
Animator& AnimateRewardIcon(SceneObject& root, SceneObject& body) {
    auto& animator = root.Add<Animator>();
    animator.Add(Clip("IdleShow"));
    animator.Add(Clip("IdleHide").On(body).Scale({{0, 0}}));
    animator.Add(Clip("Show")
                     .On(body)
                     .Scale(Keys::Ramp(0, 1.25f, 0.35f, Ease::OutBack))
                     .At(0, Sound("reward/reveal"), &ScriptableAudio::Play));
    animator.Add(Clip("HideUp")
                     .On(body)
                     .MoveByY(Keys::Ramp(0, 140, 0.4f, Ease::In))
                     .Alpha(Keys::Ramp(1, 0, 0.4f))
                     .AtEnd(root, &SceneObject::SetActive, false));
    return animator;
}

// Builds the icon inside a body group, under a root of fixed size. Picture and amount stay blank,
// and the holders for sprites and texts supply what they need.
void BuildRewardIcon(SceneObject& root) {
    Sized(kRewardIconSize).ApplyTo(root);
    SceneObject& body = AddGroup(root, "Body");
    auto& icon = root.Add<RewardMaster_FlyObjectPref>();
    icon.particleParent = AddGroup(body, "Shine");
    // The amount stands under the picture, clear of it, even where the grid of an offer draws both small.
    icon.iconImage = AddImage(body, "", Middle(0, 24, 148));
    icon.amountText = AddText(body, "Amount", "", Bottom(0, 20, 220, 64), TextStyles::kLight.Sized(54));
    icon._animator = AnimateRewardIcon(root, body);
    icon.particlePref = ShineTemplate();
    icon.spriteHolder = ResourceIcons();
    icon.textHolder = ResourceTexts();
    icon.layerHolder = HomeLayers();
    icon.resourceHolder = Wallet();
    // Longer than the 0.35 seconds of the Show clip, so a shown icon stands still for a moment
    // before anything follows.
    icon.showDuration = kShowSeconds;
    icon.flyCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // The icon swells a little, from 1.25 to 1.35 at three tenths of the way, then shrinks to 0.5
    // by the end.
    icon.scaleCurveBase = {{0, 1.25f}, {0.3f, 1.35f}, {1, 0.5f}};
}

// The root's origin is the point that the bubble speaks from. With a tail of 36 and a height of
// 200 the background is centred at 136, so it spans 36 to 236 above that point. The tail runs from
// 5 to 57 and thus overlaps the background by 21, which hides the seam.
void BuildPreviewBubble(SceneObject& root) {
    constexpr float kHeight = 200;
    constexpr float kTailLength = 36;
    auto& preview = root.Add<RewardPreviewDisplayer>();
    preview.layerHolder = HomeLayers();
    preview.canvas = AttachCanvas(root, CanvasOrder::kRewardPreview);
    preview.bgRect = AddImage(root, "ui/bubble", Middle(0, kTailLength + kHeight / 2, 300, kHeight)).Object();
    preview.pointerTransform = AddGroup(root, "Pointer", Middle(0, kTailLength - 5, 72, 52));
    AddImage(*preview.pointerTransform, "ui/bubble-tail", Fill()).Object().SetLocalAngle(180);
    preview.rewardParent = AddGroup(root, "Rewards", Sized(0));
    preview.sideSpace = 34;
    preview.betweenIconsSpace = 10;
    preview.rewardScaleFactor = 0.68f;
    // Derived from the icon's side and the scale, 200 * 0.68 = 136, so that the width used for
    // spacing follows when either changes.
    preview.rewardIconWidth = kRewardIconSize * preview.rewardScaleFactor;
    preview.flyObjectPref = RewardIconTemplate();
}

/// Hops from where the item stands back across its offset, and so lands on the button at any zoom of the camera.
Clip DropClip(std::string name, HUDRewardDrop_Item& item, SceneObject& body, float side) {
    // The height of the arc at its middle. At half progress the added part is 4 * 150 * 0.5 * 0.5
    // = 150, and it is 0 at both ends, so it doesn't shift the start or the landing.
    constexpr float kHop = 150;
    const auto place = [&item, &body, side](float progress) {
        // The offset is read anew at each step and turned from world into local units, which takes
        // the root's scale out of it. With side 1 the way is the offset reversed, with side -1 the
        // offset as it stands.
        const Vector3 way = item.Object().InverseTransformVector(item.sideOffset * -side);
        body.SetLocalPosition(way * progress + Math::kUp * (4 * kHop * progress * (1 - progress)));
    };
    return Clip(std::move(name))
        .Drive(item, place, Keys::Ramp(0, 1, kDropSeconds, Ease::Linear))
        .On(body)
        .Scale(Keys::Ramp(1, 0.55f, kDropSeconds, Ease::In))
        .AtEnd(Sound("reward/collect"), &ScriptableAudio::Play)
        .AtEnd(item, &HUDRewardDrop_Item::EndAnimation);
}

// The root stays where the item was placed while the body does the popping and dropping.
// EndAnimation is called by the drop clip, so an item that never leaves Pop isn't ended by these
// clips.
void BuildDropItem(SceneObject& root) {
    SceneObject& body = AddGroup(root, "Body", Sized(240));
    auto& item = root.Add<HUDRewardDrop_Item>();
    item.layerHolder = HomeLayers();
    item.mainCanvas = AttachCanvas(root, CanvasOrder::kRewardDrop);
    item.iconImage = AddPrize(body, "", Sized(220));
    item.amountText = AddText(body, "Amount", "", Bottom(0, 0, 240, 80), TextStyles::kTitle);
    item.objectTransform = root;
    item.sideOffset = {190, 210, 0};
    // Touches stay blocked a little past the landing, which is what starts the first chest's lesson.
    item.TotalDropAnimationDuration = kPopSeconds + kDropSeconds + 0.3f;

    // Pop scales up in 0.4 seconds and then holds until 0.9. The two conditions are opposites, so
    // exactly one drop follows. The parameter isDropToLeft must therefore be set before Pop runs
    // out.
    item.anim = root.Add<Animator>();
    item.anim
        ->Add(Clip("Pop")
                  .On(body)
                  .Scale(Keys::Ramp(0, 1, 0.4f, Ease::OutBack))
                  .At(0, Sound("reward/reveal"), &ScriptableAudio::Play)
                  .Lasting(kPopSeconds))
        .Then("DropLeft", If::On("isDropToLeft"))
        .Then("DropRight", If::Off("isDropToLeft"));
    item.anim->Add(DropClip("DropLeft", item, body, 1));
    item.anim->Add(DropClip("DropRight", item, body, -1));
}

// The shade gets a canvas of its own to take its own place in the drawing order, while the
// component sits on the root. That canvas ignores the pointer, so a touch isn't caught by the
// shade as it fades.
RewardMaster_Backdrop& AddRewardBackdrop(SceneObject& root) {
    SceneObject& shade = AddShade(root).Object();
    auto& backdrop = root.Add<RewardMaster_Backdrop>();
    backdrop.backdropCanvas = AttachCanvas(shade, CanvasOrder::kRewardBackdrop);
    backdrop.backdropCanvas->receivesPointer = false;
    backdrop.canvasGroup = shade.Add<CanvasGroup>();
    backdrop.layerHolder = HomeLayers();
    backdrop.showDuration = 2.1f;
    // Darkens quickly over the first tenth, holds, and clears again over the last fifth. It starts
    // and ends at 0, so the backdrop leaves no trace.
    backdrop.alphaCurve = {{0, 0}, {0.1f, 1}, {0.8f, 1}, {1, 0}};
    return backdrop;
}

// Creates twelve starting points in four rows of three. The first is at (0, 100), then come (-290,
// 100) and (290, 100), and the fourth opens the next row at (0, -190). The spacing of 290 leaves
// 40 units between icons shown at 200 * 1.25 = 250.
RewardMaster_Fly& AddRewardFlyer(SceneObject& root) {
    constexpr float kSpacing = 290;
    auto& flyer = AddGroup(root, "Flyer").Add<RewardMaster_Fly>();
    flyer._flyObjectPref = RewardIconTemplate();
    flyer.flyParent = flyer.Object();
    flyer.startDelay = kBatchStagger;
    flyer.intervalDelay = kBatchStagger;
    flyer.shopBundleHolder = ShopCatalogue();
    flyer.addResourceHelper = RewardGranter();
    // From the middle outwards, so that a batch of any size looks gathered.
    for (const int row : {0, -1, 1, -2}) {
        for (const int column : {0, -1, 1}) {
            flyer.rewardFlyOrigins.push_back(
                AddGroup(root, "Origin", Middle(column * kSpacing, row * kSpacing + 100, 0)));
        }
    }
    return flyer;
}

}  // namespace

RewardMaster_FlyObjectPref& RewardIconTemplate() {
    return DefineTemplate<RewardMaster_FlyObjectPref>("RewardIcon", BuildRewardIcon);
}

// Puts flying rewards and chest previews on one canvas, with both masters on its root. The preview
// master needs nothing but its template.
void AddRewardLayer(Scene& scene) {
    Canvas& canvas = AddScreenCanvas(scene, "Rewards", CanvasOrder::kRewards);
    SceneObject& root = canvas.Object();
    auto& master = root.Add<RewardMaster>();
    master.masterCanvas = canvas;
    master.layerHolder = HomeLayers();
    master.rewardBackgroup = AddRewardBackdrop(root);
    master._rewardMasterFly = AddRewardFlyer(root);
    root.Add<RewardPreviewMaster>().rewardPreviewDisplayerPref =
        DefineTemplate<RewardPreviewDisplayer>("RewardPreview", BuildPreviewBubble);
}

// Uses a canvas of its own, and the HUD has to exist beforehand, as the drop keeps hold of it.
HUDRewardDrop& AddRewardDrop(Scene& scene, MergeHUD& hud) {
    auto& drop = AddScreenCanvas(scene, "RewardDrops", CanvasOrder::kRewardDrop).Object().Add<HUDRewardDrop>();
    drop._rewardDropItem = DefineTemplate<HUDRewardDrop_Item>("RewardDrop", BuildDropItem);
    drop.mergeHUD = hud;
    return drop;
}
