/*
 * Builds the parts of the garden that can be locked: an area for a bed with its clouds and
 * padlock, the lock on a single cell, and the master of the flying stars. AddArea hangs the clouds
 * and the padlock below the bed's root, hands them to the area's graphic and links the area to the
 * previous one. Cell locks and the star master are given templates, built by BuildLockCounter and
 * BuildStar, rather than finished objects. Areas and the star master share the holders from
 * HomeEvents and HomeLayers.
 */
#include "content/merge/GardenAreas.hpp"

#include "content/framework/Sounds.hpp"
#include "content/merge/GardenPlan.hpp"
#include "content/merge/MergeAssets.hpp"
#include "content/merge/MergeCatalogue.hpp"
#include "content/merge/MergeEffects.hpp"
#include "content/theme/Widgets.hpp"
#include "framework/audio/ScriptableAudio.hpp"
#include "framework/pools/PooledParticleSystem.hpp"
#include "merge/areas/MergeArea.hpp"
#include "merge/areas/MergeArea_Graphic.hpp"
#include "merge/areas/MergeGridCell_Lock.hpp"
#include "merge/areas/MergeGridCell_LockUI.hpp"
#include "merge/areas/MergeStarFlyer.hpp"
#include "merge/areas/MergeStarMaster.hpp"
#include "merge/board/MergeGridCell.hpp"
#include "merge/catalogue/MergeItemHolderScriptable.hpp"
#include "merge/touch/MergeTouchable.hpp"
#include "merge/views/ImageThresholdController.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "merge/world/MergeLayerHolderScriptable.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/animation/Clip.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "platform/animation/Ease.hpp"
#include "platform/animation/Keys.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Random.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/TrailRenderer.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "services/saved/SavedValues.hpp"

#include <fmt/format.h>
#include <string>
#include <string_view>

using namespace Widgets;

namespace {

// Larger than the spacing both ways, so that neighbouring clouds overlap even when the jitter
// moves them up to 36 units further apart across and 28 down.
constexpr Vector2 kCloudSize{330, 220};
constexpr Vector2 kCloudSpacing{180, 110};
/// How far inside the edge of a lawn the middles of its outermost clouds stay.
constexpr Vector2 kCloudInset{85, 35};
// The pictures are numbered from 1, cloud_1 to cloud_3, while the random draw starts at 0.
constexpr int kCloudPictures = 3;

// Holds references into the scene, so it serves to pass the two changing parts to a component
// while building, not to be kept beyond the bar's own life.
struct StarBar {
    Image& fill;
    Text& count;
};

/// A bar with an icon over its left end and the count on it.
StarBar AddStarBar(SceneObject& parent, Box box, std::string_view icon = "merge/board/star") {
    // Everything in the bar is derived from its height. At a height of 40 the icon is 58 wide, the
    // count starts 29 + 12 = 41 from the left end and its text size is 28.8.
    const float height = box.size.y;
    Image& track = AddImage(parent, "merge/board/bar-track", box);
    // Scales the track's picture so that its full height is exactly the height of the bar, which
    // keeps the shape of its ends at any size.
    track.pixelScale = height / track.sprite->PixelSize().y;
    Image& fill = AddImage(track.Object(), "merge/board/bar-fill", Fill(height / 9));
    fill.preserveAspect = false;
    const float iconSize = height * 1.45f;
    // The icon sits on the bar's end and reaches past its middle; the count starts clear of it, with a gap.
    const float clearOfIcon = iconSize * 0.5f + height * 0.3f;
    Text& count =
        AddText(track.Object(), "Count", "", Fill(clearOfIcon, -6, 4, -6), TextStyles::kLight.Sized(height * 0.72f));
    // Added after the fill and the count, so that it is drawn over both.
    AddImage(track.Object(), icon, Left(0, 2, iconSize));
    return {fill, count};
}

Image& AddPlaque(SceneObject& parent, Box box) {
    Image& plaque = AddImage(parent, "merge/board/plaque", box);
    plaque.pixelScale = 0.5f;
    return plaque;
}

// Both settings are needed on the picture that is hit. The MergeTouchable itself sits higher up:
// AddArea puts it on the bed's root, above the clouds.
void MakeTouchable(Image& image) {
    image.raycastTarget = true;
    image.Object().SetTag(MergeTouchable::kTag);
}

// Spreads clouds in a jittered grid whose outer middles lie on the inset edges of the lawn, before
// jitter.
SceneObject& AddClouds(SceneObject& area, Vector2 lawn) {
    SceneObject& clouds = AddGroup(area, "Clouds");
    const Vector2 span = lawn - 2.0f * kCloudInset;
    // Rounds to whole gaps and then stretches them to fit. A lawn 720 wide leaves a span of 550,
    // so 550 / 180 gives 3 gaps and 4 clouds about 183 apart. The lawn must be large enough for at
    // least one gap each way, since the place of a cloud is divided by these numbers.
    const Vector2Int gaps(glm::round(span / kCloudSpacing));
    // Seeded by the area's place among its siblings, so a bed has the same clouds in each run
    // while its neighbours differ. Adding areas in another order changes the pattern.
    RandomSource random(area.SiblingIndex());
    for (int row = 0; row <= gaps.y; ++row) {
        for (int column = 0; column <= gaps.x; ++column) {
            const Vector2 jitter{random.Range(-18.0f, 18.0f), random.Range(-14.0f, 14.0f)};
            const Vector2 place = (Vector2(column, row) / Vector2(gaps) - 0.5f) * span + jitter;
            const std::string sprite = fmt::format("merge/map/cloud_{}", random.Range(0, kCloudPictures) + 1);
            // Rows are counted downwards but y points up, hence the minus. Row 0 is the top one
            // and is added first, so lower rows overlap it.
            Image& cloud = AddImage(clouds, sprite, Middle(place.x, -place.y, kCloudSize.x, kCloudSize.y));
            MakeTouchable(cloud);
            cloud.Object().Add<ImageThresholdController>().alphaThreshold = 0.5f;
        }
    }
    // Moves the group rather than the single clouds, so they drift together and no gap opens
    // between them.
    Animate(clouds, Clip().MoveByX(Keys::Wave(7, 7)).Loop());
    return clouds;
}

// Fills in the lock fields of the graphic. The sizes come from PadlockArt because kPadlockReachUp
// and kPadlockReachDown are computed from the same numbers: 62 + 70 + 34 = 166 up and 42 + 36 = 78
// down.
void AddPadlock(MergeArea_Graphic& graphic) {
    SceneObject& padlock = AddGroup(graphic.Object(), "Padlock", Sized(200));
    graphic.lockObject = padlock;
    graphic.lockCanvas = padlock.Add<Canvas>(0);
    graphic.lockIconImage =
        AddImage(padlock, "merge/board/padlock", Middle(0, PadlockArt::kIconY, PadlockArt::kIconSize));
    graphic.lockSprite_readyToOpen = Sprite::Named("merge/board/padlock-open");
    // The bar is shifted 10 to the right to make room for its icon. The bar's left end is at 10 -
    // 88 = -78 and the icon reaches 29 further, to -107, which is still inside the plaque's edge
    // at -120.
    const StarBar bar =
        AddStarBar(AddPlaque(padlock, Middle(0, PadlockArt::kPlaqueY, 240, PadlockArt::kPlaqueHeight)).Object(),
                   Middle(10, 3, 176, 40), "merge/board/padlock-open");
    graphic.barImage = bar.fill;
    graphic.barText = bar.count;

    graphic._animator = padlock.Add<Animator>();
    graphic._animator->Add(Clip("Idle"));
    // Moves the icon alone, so the plaque with the count stays readable. It rises for 0.3 seconds,
    // is back down at 0.9 and rests until 1.3, when the loop starts again.
    graphic._animator->Add(Clip("LockBounce")
                               .On(*graphic.lockIconImage)
                               .MoveByY({{0, 0}, {0.3f, PadlockArt::kBounce, Ease::Out}, {0.9f, 0, Ease::OutBounce}})
                               .Lasting(1.3f)
                               .Loop());
}

// Builds the template of a cell lock's counter in two forms, a small bar low in the cell and a
// large plaque above it. Each has its own object, canvas, fill and text, so a change to what is
// shown must be made in both.
void BuildLockCounter(SceneObject& root) {
    auto& counter = root.Add<MergeGridCell_LockUI>();
    counter.layerHolder = HomeLayers();
    counter.audioPopUpOpen = Sound("ui/pop");
    counter.audioPopUpClose = Sound("ui/tick");

    SceneObject& mini = AddGroup(root, "Small", Middle(8, -34, 82, 34));
    const StarBar miniBar = AddStarBar(mini, Sized(82, 34));
    counter.lockMiniObject = mini;
    counter.miniCanvas = mini.Add<Canvas>(0);
    counter.fillBarMini = miniBar.fill;
    counter.barTextMini = miniBar.count;
    PopIn(mini);

    SceneObject& mega = AddPlaque(root, Middle(0, 88, 216, 80)).Object();
    const StarBar megaBar = AddStarBar(mega, Middle(10, 3, 152, 38));
    counter.lockMegaObject = mega;
    counter.megaCanvas = mega.Add<Canvas>(0);
    counter.fillBarMega = megaBar.fill;
    counter.barTextMega = megaBar.count;
    PopIn(mega);
}

// Builds the template of one star. Flyer, canvas and trail sit on the root; the picture is a child
// of its own.
void BuildStar(SceneObject& root) {
    auto& star = root.Add<MergeStarFlyer>();
    star.canvas = root.Add<Canvas>(0);
    star.offsetMaxSize = 130;
    star.offsetSmoothTime = 0.16f;
    star.changeDirectionIntervalRange = {0.25f, 0.5f};
    // Zero at both ends, so that the sideways wandering is gone when the star sets out and when it
    // arrives.
    star.offsetMultiplierCurve = {{0, 0}, {0.35f, 1}, {1, 0}};
    star.speedCurve = {{0, 200}, {0.3f, 260}, {1, 900}};
    star.reachPs = StarArrivalEffect();

    auto& trail = root.Add<TrailRenderer>();
    trail.sortingLayer = kGardenSortingLayer;
    trail.sprite = Sprite::Named("merge/fx/glow");
    trail.time = 0.22f;
    trail.minVertexDistance = 6;
    trail.startWidth = 30;
    trail.endWidth = 6;
    trail.SetColor(Theme::kSunlight);
    star._trailRenderer = trail;

    // Turns the picture below the root, which leaves the trail and the flight unaffected. The
    // linear ease keeps the speed even where one turn runs into the next.
    Animate(AddImage(root, "merge/board/star", Sized(44)).Object(),
            Clip().Rotation(Keys::Ramp(0, -360, 1, Ease::Linear)).Loop());
}

}  // namespace

// Without a previous area the bed is unlocked from the start, so null belongs to the first bed
// alone. The bed's key goes into both save keys and therefore has to be unique among the beds.
MergeArea& AddArea(SceneObject& parent, const BedPlan& bed, MergeArea* previous) {
    SceneObject& root = AddGroup(parent, bed.key, Middle(bed.center.x, bed.center.y, bed.Size().x, bed.Size().y));
    root.Add<Canvas>(0);
    auto& area = root.Add<MergeArea>();
    area.halfSaveKey = bed.key;
    area.showSaveKey = bed.key;
    area.areaLock_previous = previous;
    area.isBaseUnlocked = !previous;
    area.eventHolder = HomeEvents();
    area._mergeTouchable = root.Add<MergeTouchable>();
    area._mergeTouchable->isClickable = true;

    auto& graphic = root.Add<MergeArea_Graphic>();
    graphic.mergeArea = area;
    graphic.layerHolder = HomeLayers();
    graphic.cloudParentObject = AddClouds(root, bed.Size());
    graphic.cloudScaleCurve = {{0, 1}, {0.25f, 1.1f}, {0.6f, 0.96f}, {1, 1}};
    graphic.lockedToast = "Merge/AreaLocked";
    graphic.audioLockedCloudClick = Sound("ui/denied");
    graphic.onCloudsLifting.Add(Sound("merge/area_open"), &DrelkAssets::Audio::ScriptableAudio::Play);
    AddPadlock(graphic);
    // Comes after the layer holder, the clouds and the padlock with its canvas have been set on
    // the graphic. The next line also relies on AddPadlock having filled lockObject.
    graphic.PresetLayer();
    area.lockTransform = graphic.lockObject;
    return area;
}

// Adds the lock component to the cell's own object and links it back to the cell. The counter is
// handed over as a template; no counter is added to the cell here.
MergeGridCell_Lock& AttachCellLock(MergeGridCell& cell) {
    auto& lock = cell.Object().Add<MergeGridCell_Lock>();
    lock._gridCell = cell;
    lock.GridCellLockUIPref = DefineTemplate<MergeGridCell_LockUI>("LockCounter", BuildLockCounter);
    // The dry earth has its colours in its picture.
    lock.grayMaskMapMaterial = Material::Standard();
    lock.audioMergeParticleReachLockTile = Sound("reward/star", 0.5f);
    lock.audioTileUnlock = Sound("merge/cell_unlock");
    return lock;
}

// One master for the whole map. It gets the star's template, the item catalogue and the saved
// number of stars earned.
void AddStarMaster(SceneObject& map) {
    auto& master = AddGroup(map, "Stars").Add<MergeStarMaster>();
    master.mergeStarFlyer = DefineTemplate<MergeStarFlyer>("MergeStar", BuildStar);
    master.eventHolder = HomeEvents();
    master.itemHolder = MergeCatalogue();
    master.layerHolder = HomeLayers();
    master.saveInt_star = StarsEarned();
    master.noItemToast = "Merge/NoLockLeft";
}
