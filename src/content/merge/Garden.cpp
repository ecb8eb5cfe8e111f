#include "content/merge/Garden.hpp"

#include "content/merge/GardenAreas.hpp"
#include "content/merge/GardenBubbles.hpp"
#include "content/merge/GardenPlan.hpp"
#include "content/merge/GardenScenery.hpp"
#include "content/merge/MergeAssets.hpp"
#include "content/merge/MergeCatalogue.hpp"
#include "content/merge/MergeEffects.hpp"
#include "content/theme/Widgets.hpp"
#include "merge/areas/MergeArea.hpp"
#include "merge/areas/MergeAreaGridLockClass.hpp"
#include "merge/areas/MergeAreaMaster.hpp"
#include "merge/areas/MergeGridCell_Lock.hpp"
#include "merge/board/MergeDragPosHelper.hpp"
#include "merge/board/MergeGridCell.hpp"
#include "merge/board/MergeGridCell_Helper.hpp"
#include "merge/board/MergeGridMaster.hpp"
#include "merge/board/MergeGridSettingManager.hpp"
#include "merge/board/MergeGridSettingPref.hpp"
#include "merge/catalogue/MergeItemHolderScriptable.hpp"
#include "merge/catalogue/MergeItemInfoClass.hpp"
#include "merge/touch/MergeGridTouch.hpp"
#include "merge/touch/MergeGridTouchHelper.hpp"
#include "merge/touch/MergeGridTouchHelper_ClickCell.hpp"
#include "merge/touch/MergeGridTouchHelper_DragCell.hpp"
#include "merge/touch/MergeGridTouchHelper_Map.hpp"
#include "merge/touch/MergeGridTouchHelper_Map_AutoRun.hpp"
#include "merge/touch/MergeGridTouchHelper_Other.hpp"
#include "merge/touch/MergeGridTouchHelper_base.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "merge/world/MergeLayerHolderScriptable.hpp"
#include "merge/world/PermissionConditionScriptable.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/animation/Clip.hpp"
#include "platform/animation/Ease.hpp"
#include "platform/animation/Keys.hpp"
#include "platform/core/AnimationCurve.hpp"
#include "platform/core/Lists.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Strings.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Screen.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/scene/World.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "services/saved/SavedValues.hpp"

#include <algorithm>
#include <fmt/format.h>
#include <string>
#include <utility>
#include <vector>

using namespace Widgets;

namespace {

/// At first the camera shows the first bed with the pool and the pavilion above it.
constexpr Vector2 kStartFocus{0, 225};
constexpr float kStartZoom = 830;
/// Of the screen's canvas: the top of the Play button above the bottom of the screen, on every shape.
constexpr float kPlayButtonTop = 240;
/// Between the next bed's stars and the Play button, when they show.
constexpr float kPadlockClearance = 20;
constexpr float kClosestZoom = 620;
constexpr float kFarthestZoom = 1300;
constexpr Vector2 kPanReach{760, 820};
/// Below every cell.
constexpr int kSceneryOrder = -1;

/// On a long phone the camera stands back, so as to show the same width as on others: by this much.
float WidthFitting(Vector2 screenSize) {
    return std::max(1.0f, Theme::kScreenSize.x / Theme::kScreenSize.y / (screenSize.x / screenSize.y));
}

float FitWidth(float zoom) {
    return zoom * WidthFitting(Screen::Size());
}

/// The view's height the camera gains on a long phone would show the padlock of the bed below half behind the Play
/// button. So the first view keeps it out of sight if it can, as on other phones; if not, it shows the padlock and its
/// stars whole above the button, lowering the view as little as that needs and never below where the top bar stands.
float StartFocusHeight(float zoom) {
    // The screen's canvas grows taller than its reference as the screen grows longer.
    const float canvasHeight = Theme::kScreenSize.y * WidthFitting(Screen::Size());
    const float playButtonTop = kPlayButtonTop * 2 * zoom / canvasHeight;
    const float nextBed = GardenBeds().at(1).center.y;
    const auto freeBottom = [&](float focus) { return focus - zoom + playButtonTop; };
    if (freeBottom(kStartFocus.y) >= nextBed + kPadlockReachUp) {
        return kStartFocus.y;
    }
    const float keepingTop = kStartFocus.y + kStartZoom - zoom;
    const float showingPadlock = nextBed - kPadlockReachDown - kPadlockClearance + zoom - playButtonTop;
    return std::min(keepingTop, showingPadlock);
}

/// Keeps the ground under the finger at every zoom, whatever size the window is given.
class MapGearing final : public Component {
public:
    void HandleCreated() override { HandleFrame(); }

    void HandleFrame() override {
        auto& handler = Object().Get<MergeGridTouchHelper_Map>();
        // Whoever moves the view, a finger or the garden showing what changed, sets the handler's target elsewhere.
        isAsPlaced_ = isAsPlaced_ && handler.targetPos() == placedFocus_;
        const Vector2 before = std::exchange(screenSize_, Screen::Size());
        if (before == screenSize_) {
            return;
        }
        const float ratioPerZoom = 2 / screenSize_.y;
        handler.moveRatioCurve = AnimationCurve::Linear(0, 0, 2 * kFarthestZoom, 2 * kFarthestZoom * ratioPerZoom);
        handler.zoomRatio = kFarthestZoom * ratioPerZoom;
        handler.zoomMin = std::min(FitWidth(kClosestZoom), kFarthestZoom);
        // A window made longer or shorter goes on showing the garden's width, as a phone of its shape would.
        // Where nobody has moved it yet, it stands as it would have stood from the start in a window of this shape.
        if (before != Vector2() && handler.mainCamera) {
            const float ratio = WidthFitting(screenSize_) / WidthFitting(before);
            const float zoom = handler.LimitZoom(handler.targetZoom() * ratio);
            Vector3 focus = handler.targetPos();
            if (isAsPlaced_) {
                focus.y = StartFocusHeight(zoom);
                handler.mainCamera->Object().SetPosition(focus);
            }
            handler.mainCamera->orthographicSize = handler.LimitZoom(handler.mainCamera->orthographicSize * ratio);
            handler.SetTargets(focus, zoom);
            placedFocus_ = focus;
        } else if (handler.mainCamera) {
            placedFocus_ = handler.mainCamera->Object().Position();
        }
    }

private:
    Vector2 screenSize_;
    /// Where the garden itself last set the view, and whether it stands there still.
    Vector3 placedFocus_;
    bool isAsPlaced_ = true;
};

MergeGridTouchHelper_Map& AttachMapCamera(SceneObject& map, Camera& camera) {
    map.Add<MapGearing>();
    auto& handler = map.Add<MergeGridTouchHelper_Map>();
    handler.mainCamera = camera;
    handler.zoomMax = kFarthestZoom;
    handler.moveXY_min = -kPanReach;
    handler.moveXY_max = kPanReach;
    handler.cameraDampSpeed = 0.06f;
    handler.startZoomCurve = AnimationCurve::EaseOut(0, 0, 1, 1);

    auto& autoRun = map.Add<MergeGridTouchHelper_Map_AutoRun>();
    autoRun.eventHolder = HomeEvents();
    autoRun.touchHelperMap = handler;
    autoRun.focusDuration = 0.9f;
    return handler;
}

MergeGridTouch& AttachTouchHandling(SceneObject& map, Camera& camera) {
    auto& surface = map.Add<MergeGridTouch>();
    auto& clickCell = map.Add<MergeGridTouchHelper_ClickCell>();
    surface.OnTouchStartEvent.Add(clickCell, &MergeGridTouchHelper_ClickCell::ClosePopUps);
    auto& dragCell = map.Add<MergeGridTouchHelper_DragCell>();
    dragCell.touchHelperClickCell = clickCell;
    dragCell.permissionConditionChestDrag = ChestDragPermission();

    // Bubbles float over cells, so they are asked first.
    auto& dispatcher = map.Add<MergeGridTouchHelper>();
    dispatcher._MergeGridTouch = surface;
    dispatcher.GridTouchHelperBases = {map.Add<MergeGridTouchHelper_ClickOther>(),
                                       map.Add<MergeGridTouchHelper_DragOther>(), clickCell, dragCell,
                                       AttachMapCamera(map, camera)};
    return surface;
}

MergeGridCell& AddCell(MergeGridMaster& board, Vector2 center) {
    const int number = Lists::Count(board.GridCells) + 1;
    SceneObject& root =
        AddGroup(board.Object(), fmt::format("Cell{}", number), Middle(center.x, center.y, kMergeCellSize));
    root.Add<Canvas>(0);
    auto& cell = root.Add<MergeGridCell>();
    cell.gridNum = number;
    cell._MergItemHolder = MergeCatalogue();
    cell._MergeLayerHolder = HomeLayers();
    cell.clickImage = AddImage(root, "merge/map/fallow", Fill());
    cell.clickImage->raycastTarget = true;
    cell.clickImage->Object().SetTag(MergeGridTouchHelper_CellBase::kTag);
    cell.PresetCellLayer();

    auto& helper = root.Add<MergeGridCell_Helper>();
    helper._GridCell = cell;
    helper.eventHolder = HomeEvents();
    helper.areaPoints = {Vector3(0)};
    helper._gridCellLock = AttachCellLock(cell);
    cell.GridCellHelper = helper;
    board.GridCells.emplace_back(cell);
    return cell;
}

/// Paths run between the beds, so a cell's neighbours are all in its own.
void LinkNeighbours(const MergeCellList& cells, int columns) {
    for (int index = 0; index < Lists::Count(cells); ++index) {
        const int column = index % columns;
        for (const int side :
             {column + 1 < columns ? index + 1 : -1, column > 0 ? index - 1 : -1, index + columns, index - columns}) {
            if (Lists::HasIndex(cells, side)) {
                cells[index]->SideGridCells.push_back(cells[side]);
            }
        }
    }
}

void PlantBed(MergeArea& area, const BedPlan& bed, MergeGridMaster& board) {
    for (int row = 0; row < bed.Rows(); ++row) {
        const std::vector<std::string> words = Strings::Words(bed.rows[row]);
        for (int column = 0; column < bed.Columns(); ++column) {
            MergeGridCell& cell = AddCell(board, bed.CellCenter(column, row));
            area._mergeGridCells.emplace_back(cell);
            if (words.at(column) != ".") {
                MergeAreaGridLockClass& lock = area.lockPackList.emplace_back();
                lock.gridCell = cell;
                lock.item = MergeItemNamed(words[column]);
                lock.starAmountTotal = bed.starsPerLevel * lock.item.level;
            }
        }
    }
    LinkNeighbours(area._mergeGridCells, bed.Columns());
}

MergeGridMaster& AddBeds(SceneObject& map) {
    // The areas start first, so that the board counts only the cells that they leave open.
    auto& areas = AddGroup(map, "Areas").Add<MergeAreaMaster>();
    areas.mergeItemHolder = MergeCatalogue();
    areas.eventHolder = HomeEvents();
    auto& board = AddGroup(map, "Board").Add<MergeGridMaster>();
    board.saveIntAvailableGridCell = UsableCellCount();

    MergeArea* previous = nullptr;
    int world = 1;
    for (const BedPlan& bed : GardenBeds()) {
        MergeArea& area = AddArea(areas.Object(), bed, previous);
        PlantBed(area, bed, board);
        areas.mergeAreas.emplace_back(area);
        if (std::exchange(world, bed.world) != bed.world) {
            areas.worldStarters.push_back({area, bed.world});
        }
        previous = &area;
    }
    return board;
}

void BuildPressMenu(SceneObject& root) {
    auto& menu = root.Add<MergeGridSettingPref>();
    menu.eventHolder = HomeEvents();
    menu._canvas = root.Add<Canvas>(0);

    SceneObject& arrow = AddImage(root, "merge/board/press-arrow", Middle(0, 104, 72)).Object();
    Image& fill = AddImage(arrow, "merge/board/press-arrow-fill", Fill());
    fill.fillDirection = FillDirection::BottomToTop;
    menu.fillArrowImage = fill;

    Image& plaque = AddImage(root, "merge/board/plaque", Middle(0, 120, 228, 126));
    plaque.pixelScale = 0.8f;
    SceneObject& field = plaque.Object();
    field.SetActive(false);
    menu.buttonDelete = AddPictureButton(field, "AskToSell", "merge/board/sell", Middle(-48, 3, 88));
    menu.buttonInfo = AddPictureButton(field, "LookUpItem", "merge/board/book", Middle(48, 3, 88));

    menu._animator = root.Add<Animator>();
    menu._animator->Add(Clip("showArrow")
                            .Drive(fill, &Image::fillAmount, Keys::Ramp(0, 1, 0.5f, Ease::Linear))
                            .AtEnd(menu, &MergeGridSettingPref::ArrowFilled));
    menu._animator->Add(Clip("showField")
                            .On(arrow)
                            .Active({{0, false}})
                            .On(field)
                            .Active({{0, true}})
                            .Scale(Keys::Ramp(0.4f, 1, 0.22f, Ease::OutBack)));
}

void AddPressMenu(SceneObject& map) {
    auto& manager = AddGroup(map, "PressMenu").Add<MergeGridSettingManager>();
    manager._gridSettingPref = DefineTemplate<MergeGridSettingPref>("PressMenu", BuildPressMenu);
    manager.eventHolder = HomeEvents();
}

}  // namespace

MergeGridCell& Garden::CourtyardCell(int column, int row) const {
    return *board.GridCells.at(row * GardenBeds().front().Columns() + column);
}

Camera& AddGardenCamera(Scene& scene) {
    SceneObject& root = scene.Add("Camera");
    const float zoom = std::min(FitWidth(kStartZoom), kFarthestZoom);
    Camera& camera = AttachMainCamera(root, zoom);
    root.SetLocalPosition(root.LocalPosition() + Vector3(kStartFocus.x, StartFocusHeight(zoom), 0));
    return camera;
}

Garden AddGarden(Scene& scene, Camera& camera) {
    SceneObject& map = scene.Add("Garden");
    map.SetTag(MergeDragPosHelper::kGridCanvasTag);
    map.Add<Canvas>(CanvasMode::World, kSceneryOrder).sortingLayer = kGardenSortingLayer;
    MergeGridTouch& touch = AttachTouchHandling(map, camera);
    AddGardenScenery(map);
    MergeGridMaster& board = AddBeds(map);
    AddStarMaster(map);
    AddStorageBubbles(map);
    AddPressMenu(map);
    return {map, touch, board};
}
