/*
 * Builds the templates from which the items on the board are made. BuildItem sets up what all of
 * them share: canvas, selection border, nested picture, graphic and movement. The builders for the
 * chest, the gem bag and the powerup box call it first and then add their own component to the
 * same root. The catalogue holds these templates, and each item holds the catalogue, so neither
 * may need the other to be complete while it is being set up.
 */
#include "content/merge/MergeItems.hpp"

#include "content/framework/Sounds.hpp"
#include "content/merge/MergeAssets.hpp"
#include "content/merge/MergeCatalogue.hpp"
#include "content/merge/MergeEffects.hpp"
#include "content/services/Economy.hpp"
#include "content/theme/Widgets.hpp"
#include "framework/audio/ScriptableAudio.hpp"
#include "framework/pools/PooledParticleSystem.hpp"
#include "merge/catalogue/ChestHolderScriptable.hpp"
#include "merge/catalogue/MergeItemHolderScriptable.hpp"
#include "merge/catalogue/MergeItemInfoClass.hpp"
#include "merge/items/MergeGridItem.hpp"
#include "merge/items/MergeGridItem_Chest.hpp"
#include "merge/items/MergeGridItem_GemBag.hpp"
#include "merge/items/MergeGridItem_Graphic.hpp"
#include "merge/items/MergeGridItem_Movement.hpp"
#include "merge/items/MergeGridItem_PowerupBox.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "merge/world/MergeLayerHolderScriptable.hpp"
#include "platform/animation/Clip.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "platform/animation/Ease.hpp"
#include "platform/animation/Keys.hpp"
#include "platform/core/AnimationCurve.hpp"
#include "platform/core/Color.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MaterialProperties.hpp"
#include "platform/scene/Assets.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "services/rewards/RandomResourceRewardScriptable.hpp"
#include "services/saved/SavedValues.hpp"
#include "services/wallet/ResourceHolderScriptable.hpp"
#include "services/wallet/ShopEnum.hpp"

using namespace Widgets;

namespace {

/// The pictures are 192 pixels wide, and a little wider than a cell on the board.
constexpr float kPictureScale = 0.58f;
// Shifts the picture up from the middle of its cell, in units of the board and not of the scaled
// picture.
constexpr float kPictureLift = 7;
constexpr int kGemsInBag = 30;

/// Like weathered stone. It is this bright because a locked item is also tinted half dark.
Material& LockedLook() {
    return Assets::Define<Material>("LockedItemLook", [](Material& look) {
        look.SetFloat(Property::kGrey, 0.8f);
        // Values above 1 make up for the dark tint: half of 1.9 is 0.95, so the red channel ends
        // up close to the plain picture. Blue is lowest, which keeps the stone warm.
        look.SetColor({1.9f, 1.8f, 1.65f, 1});
        look.SetColor(Property::kHitEffectColor, Color::Hex(0xB5A07A));
        look.SetFloat(Property::kHitEffectBlend, 0.25f);
    });
}

void AddMovement(MergeGridItem& item, SceneObject& picture) {
    auto& movement = item.Object().Add<MergeGridItem_Movement>();
    movement._gridItem = item;
    movement.graphic = picture;
    movement.flyDuration = 0.24f;
    // Longer flights take more time, but less than in proportion: 100 units take 0.17 and 300 take
    // 0.28, so two cells, or 200 units, come to 0.225.
    movement.flyDistanceDurationCurve =
        AnimationCurve::Polyline({{0, 0.06f}, {100, 0.17f}, {300, 0.28f}, {1000, 0.6f}});
    movement.mergeableMovementCurve = {{0, 30}, {0.3f, 30}, {0.55f, 12}, {0.85f, 30}, {1.1f, 12}, {1.4f, 26}};
    movement.mergeableReturnCurve = AnimationCurve::EaseOut(0, 1, 0.15f, 0);
    movement.newDropMoveCurve = AnimationCurve::Linear(0, 0, 1, 1);
    // Adds an arc to the straight path of the curve above, 110 units high halfway. It has to be 0
    // at both ends, or the item would not start and land at its proper places.
    movement.newDropHeightCurve = AnimationCurve::Smooth({{0, 0}, {0.5f, 110}, {1, 0}});
}

void AddGraphic(MergeGridItem& item, Image& border, Image& icon) {
    auto& graphic = item.Object().Add<MergeGridItem_Graphic>();
    graphic._gridItem = item;
    // BuildItem must have added the canvas to the root before this.
    graphic.iconCanvas = item.Object().Get<Canvas>();
    graphic.iconImage = icon;
    graphic.borderImage = border;
    graphic.colorMaterials = {LockedLook()};

    // This name and the next must match the clips added to itemAnim below.
    graphic.itemClip_ClickBounce = "Bounce";
    graphic.itemClip_MergePop = "Pop";
    // The icon's parent is the body, so these clips play there and leave the outer picture to the
    // movement.
    graphic.itemAnim = icon.Object().Parent()->Add<ClipPlayer>();
    graphic.itemAnim->Add(Clip("Bounce").Squash({{0, 1}, {0.08f, 0.84f}, {0.2f, 1.14f}, {0.36f, 1}}));
    // The keys are factors on the body's resting scale: 1.4 at the peak gives 0.58 × 1.4, about
    // 0.81.
    graphic.itemAnim->Add(Clip("Pop").ScaleBy({{0, 0.3f}, {0.18f, 1.4f, Ease::Out}, {0.45f, 1}}));

    graphic.mergePs = MergeBloomEffect();
    graphic.newDropTrail = DropTrailEffect();
    graphic.newDropParticle = DropDustEffect();
    graphic.unlockPS = UnlockEffect();
    graphic.audioDragStart = Sound("merge/pick_up");
    graphic.audioMergeDone = Sound("merge/drop");
    graphic.audioNewItemMerge = Sound("merge/merge");
    graphic.audioNewDrop = Sound("merge/spawn");
}

MergeGridItem& BuildItem(SceneObject& root) {
    // Comes first, as AddGraphic fetches this canvas from the root. It takes no touches, so an
    // item does not block what lies beneath it.
    root.Add<Canvas>(0).receivesPointer = false;
    auto& item = root.Add<MergeGridItem>();
    item._MergItemHolder = MergeCatalogue();
    item._MergeLayerHolder = HomeLayers();
    item.eventHolder = HomeEvents();

    Image& border = AddImage(root, "merge/board/selection", Sized(kMergeCellSize + 10));
    // Hidden from the start; the graphic component holds the border and can show it.
    border.Object().SetActive(false);
    // The chest and gem bag builders find this object by the name "Picture" and use it unchecked,
    // so the name has to change in all three places. Movement acts on this object, the clips on
    // the body inside it, and so the two do not overwrite each other.
    SceneObject& picture = AddGroup(root, "Picture", Sized(kMergeCellSize));
    SceneObject& body = AddGroup(picture, "Body", Middle(0, kPictureLift, kMergeCellSize));
    // A picture 192 pixels wide comes out at about 111 units, against a cell of 100.
    body.SetLocalScale(kPictureScale);
    // It takes its size from its picture, and must not show before it has one.
    Image& icon = AddImage(body, "", Sized(0));

    AddGraphic(item, border, icon);
    AddMovement(item, picture);
    return item;
}

void BuildChest(SceneObject& root) {
    MergeGridItem& item = BuildItem(root);
    auto& chest = root.Add<MergeGridItem_Chest>();
    chest._gridItem = item;
    chest.eventHolder = HomeEvents();
    chest.chestHolder = ChestContents();
    chest.saveIntChestOpened = ChestsOpened();
    chest.audioOpen = Sound("reward/chest_open");
    chest.chestHelper = root.Add<MergeGridItem_ChestHelper>();
    // The chest and its helper refer to each other, so both have to exist before the links are
    // set.
    chest.chestHelper->gridItemChest = chest;
    chest.chestHelper->saveIntChestOpened = ChestsOpened();
    // Rests for 1.6 and then shakes for 0.6, so the chest stirs every 2.2. The rotation is on the
    // outer picture and adds to the bounce and pop of the body.
    Animate(*root.FindChild("Picture"), Clip().RotateBy(Keys::After(1.6f, Keys::Shake(7, 0.6f))).Loop());
}

void BuildGemBag(SceneObject& root) {
    MergeGridItem& item = BuildItem(root);
    auto& bag = root.Add<MergeGridItem_GemBag>();
    bag._gridItem = item;
    bag.resourceHolder = Wallet();
    bag.resourceAmount = kGemsInBag;
    // A text key, not the text itself.
    bag.clickToast = "Merge/GemBagOpened";
    // Hangs under the picture instead of the root, so the amount travels with the bag when its
    // picture flies.
    bag.amountText =
        AddText(*root.FindChild("Picture"), "Amount", "", Middle(24, -32, 56, 40), TextStyles::kLight.Sized(28));
}

RandomResourceRewardScriptable& PowerupBoxPrizes() {
    return Assets::Define<RandomResourceRewardScriptable>("PowerupBoxPrizes", [](auto& prizes) {
        prizes.resourceHolder = Wallet();
        // The weights add up to 10, so a rocket has 5 chances in 10, a bomb 3 and a disco ball 2.
        prizes.resourceChanceList = {
            {ShopEnum::PowerUpRocket, 5}, {ShopEnum::PowerUpBomb, 3}, {ShopEnum::PowerUpDiscoBall, 2}};
    });
}

void BuildPowerupBox(SceneObject& root) {
    MergeGridItem& item = BuildItem(root);
    auto& box = root.Add<MergeGridItem_PowerupBox>();
    box._gridItem = item;
    box.resourceHolder = Wallet();
    box.delayToReward = 1.2f;
    box.randomResourceReward_powerup = PowerupBoxPrizes();
}

}  // namespace

// The template for every chain that SpecialItemTemplate answers with null.
MergeGridItem& PlainItemTemplate() {
    return DefineTemplate<MergeGridItem>("MergeItem", BuildItem);
}

// The caller does not own the result: it points to a template that is kept under its name. A chain
// with a component of its own needs a builder and a case here; the rest fall through to null.
MergeGridItem* SpecialItemTemplate(MergeItemEnum chain) {
    switch (chain) {
        case MergeItemEnum::Chest1:
            return &DefineTemplate<MergeGridItem>("MergeChest", BuildChest);
        case MergeItemEnum::GemBag1:
            return &DefineTemplate<MergeGridItem>("MergeGemBag", BuildGemBag);
        case MergeItemEnum::PowerupBox:
            return &DefineTemplate<MergeGridItem>("MergePowerupBox", BuildPowerupBox);
        default:
            return nullptr;
    }
}
