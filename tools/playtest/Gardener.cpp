#include "playtest/Gardener.hpp"

#include "content/merge/MergeCatalogue.hpp"
#include "home/hud/HUDButton_Chest.hpp"
#include "merge/areas/MergeArea.hpp"
#include "merge/board/MergeGridCell.hpp"
#include "merge/board/MergeGridCell_Helper.hpp"
#include "merge/bubbles/MergeBubblePref_Storage.hpp"
#include "merge/catalogue/MergeItemHolderScriptable.hpp"
#include "merge/tutorial/MergeTutorialMaster.hpp"
#include "platform/core/Lists.hpp"
#include "platform/input/InputFeed.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Screen.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/UiEvents.hpp"
#include "playtest/Session.hpp"
#include "playtest/Target.hpp"

namespace {

constexpr int kItemsPerMerge = 3;
constexpr float kDragSeconds = 0.25f;
/// For items to land, stars to fly and the map to come to rest.
constexpr float kSecondsToSettle = 1.2f;
/// From the middle of the screen to where the HUD begins, in fractions of the screen.
constexpr Vector2 kClearView(0.3f, 0.27f);

Vector2 OffCenter(Vector3 place) {
    return Vector2(Camera::Main()->WorldToScreenPoint(place)) - Screen::Size() / 2.0f;
}

bool IsInView(const SceneObject& object) {
    return glm::all(glm::lessThan(glm::abs(OffCenter(object.Position())), kClearView * Screen::Size()));
}

/// An item that is there already makes way.
bool TakesDrop(const MergeGridCell& cell) {
    return cell.IsEmptyAndAvailable() || cell.HasMovableItem();
}

float Distance(const MergeGridCell& a, const MergeGridCell& b) {
    return glm::distance(a.Object().Position(), b.Object().Position());
}

MergeCellList CellsWhere(const std::function<bool(const MergeGridCell&)>& test) {
    MergeCellList cells = MergeGridMaster::instance->GetGridCells();
    std::erase_if(cells, [&](const Ref<MergeGridCell>& cell) { return !test(*cell); });
    return cells;
}

Ref<MergeGridCell> NearestTo(const MergeGridCell& target, const MergeCellList& cells) {
    return cells.empty() ? nullptr
                         : std::ranges::min(cells, {}, [&](const auto& cell) { return Distance(*cell, target); });
}

MergeCellList Without(MergeCellList cells, const Ref<MergeGridCell>& cell) {
    Lists::Remove(cells, cell);
    return cells;
}

const MergeBubblePref* FloaterAt(Vector2 point) {
    const UiHit hit = UiEvents::Raycast(point);
    return hit.graphic ? hit.graphic->Object().FindInParents<MergeBubblePref>() : nullptr;
}

/// A spot from which a drag moves the map: the one that is farthest from any item.
Vector2 FreeSpot() {
    constexpr int kSteps = 4;
    const MergeCellList items = CellsWhere(&MergeGridCell::HasMovableItem);
    const auto roomAround = [&](Vector2 spot) {
        float room = FloaterAt(spot) ? 0 : Screen::Size().y;
        for (const auto& item : items) {
            room = std::min(room, glm::distance(spot, ScreenPointOf(item->Object())));
        }
        return room;
    };
    std::vector<Vector2> spots;
    for (int x = -kSteps; x <= kSteps; ++x) {
        for (int y = -kSteps; y <= kSteps; ++y) {
            spots.push_back((Vector2(0.5f) + Vector2(x, y) / float{kSteps} * kClearView) * Screen::Size());
        }
    }
    return std::ranges::max(spots, {}, roomAround);
}

/// The cell under the point, if any: cells are squares that meet their neighbours half way. Those of a bed that is
/// not open yet are switched off, and a finger goes through them.
const MergeGridCell* CellAt(Vector2 point) {
    const MergeCellList cells =
        MergeGridMaster::instance
            ? CellsWhere([](const MergeGridCell& cell) { return cell.Object().IsActiveInHierarchy(); })
            : MergeCellList();
    if (cells.empty()) {
        return nullptr;
    }
    const auto offset = [&](const MergeGridCell& cell) { return glm::abs(point - ScreenPointOf(cell.Object())); };
    const Ref<MergeGridCell> nearest =
        std::ranges::min(cells, {}, [&](const auto& cell) { return glm::length(offset(*cell)); });
    float reach = std::numeric_limits<float>::max();
    for (const auto& side : nearest->SideGridCells) {
        reach = std::min(reach, glm::distance(ScreenPointOf(nearest->Object()), ScreenPointOf(side->Object())) / 2);
    }
    const Vector2 away = offset(*nearest);
    return std::max(away.x, away.y) <= reach ? nearest.Get() : nullptr;
}

/// A chest or a bag of gems, which a tap opens and which goes once it is empty.
bool IsParcel(const MergeGridCell& cell) {
    return cell.HasItem() &&
           (cell.ItemInfo().type == MergeItemEnum::Chest1 || cell.ItemInfo().type == MergeItemEnum::GemBag1);
}

/// The items that dropping `item` from its cell on another merges with it: none where they change places. The group
/// grows from the cell dropped on through the like items beside it, and the finest crystal joins any other chain.
std::vector<const MergeGridCell*> MergeGroup(const MergeItemInfoClass& item, const MergeGridCell& from,
                                             const MergeGridCell& to) {
    const MergeItemHolderScriptable& catalogue = MergeCatalogue();
    if (&to == &from || !to.HasMovableItem() || catalogue.IsItemMax(to.ItemInfo())) {
        return {};
    }
    const bool isCrystal = catalogue.IsMaxCrystal(item);
    if (isCrystal ? to.ItemInfo().type == item.type : to.ItemInfo() != item) {
        return {};
    }
    const auto joins = [&](const MergeGridCell& cell) {
        return &cell != &from && cell.HasMovableItem() &&
               (cell.ItemInfo() == to.ItemInfo() || (isCrystal && catalogue.IsMaxCrystal(cell.ItemInfo())));
    };
    std::vector<const MergeGridCell*> group{&to};
    for (std::size_t head = 0; head < group.size(); ++head) {
        for (const auto& side : group[head]->SideGridCells) {
            if (joins(*side) && !Lists::Contains(group, side.Get())) {
                group.push_back(side.Get());
            }
        }
    }
    // Two besides the one dropped.
    return group.size() + 1 >= kItemsPerMerge ? group : std::vector<const MergeGridCell*>();
}

}  // namespace

// A bed comes first, because stars are lost while no lock is there to take them.
bool Gardener::DoChore() {
    const bool hasWorked = OpenBed() || UnpackItem() || WorkTowardsMerge() || PopBubble() || FetchChest();
    if (hasWorked) {
        session_.Wait(kSecondsToSettle);
    } else {
        pushes_.clear();
    }
    return hasWorked;
}

bool Gardener::OpenBed() {
    for (const MergeArea* area : Scenes::FindAll<MergeArea>()) {
        if (area->IsLock() && area->IsAreaState_ReadyToOpen() && Tap(area->Object())) {
            return true;
        }
    }
    return false;
}

bool Gardener::UnpackItem() {
    const MergeCellList parcels =
        CellsWhere([](const MergeGridCell& cell) { return cell.HasMovableItem() && IsParcel(cell); });
    return std::ranges::any_of(parcels, [&](const Ref<MergeGridCell>& parcel) { return Tap(parcel->Object()); });
}

bool Gardener::WorkTowardsMerge() {
    const MergeCellList items = CellsWhere([](const MergeGridCell& cell) {
        return cell.HasMovableItem() && !MergeCatalogue().IsItemMax(cell.ItemInfo());
    });
    // Each kind once: where gathering one gets nowhere, it would get nowhere again from another of its items.
    std::vector<MergeItemInfoClass> tried;
    return std::ranges::any_of(items, [&](const Ref<MergeGridCell>& first) {
        if (Lists::Contains(tried, first->ItemInfo())) {
            return false;
        }
        tried.push_back(first->ItemInfo());
        MergeCellList alike = items;
        std::erase_if(alike, [&](const Ref<MergeGridCell>& cell) { return cell->ItemInfo() != first->ItemInfo(); });
        return Lists::Count(alike) >= kItemsPerMerge && Gather(alike);
    });
}

bool Gardener::Gather(const MergeCellList& cells) {
    bool hasPair = false;
    for (const auto& cell : cells) {
        for (const auto& side : cell->SideGridCells) {
            if (Lists::Contains(cells, side)) {
                hasPair = true;
                if (Carry(*NearestTo(*cell, Without(Without(cells, cell), side)), *cell)) {
                    return true;
                }
            }
        }
    }
    // Where no third can be brought to a pair, moving one of the pair about beside the other gets nowhere.
    if (hasPair) {
        return false;
    }
    for (const auto& cell : cells) {
        for (const auto& side : cell->SideGridCells) {
            if (TakesDrop(*side) && Carry(*NearestTo(*cell, Without(cells, cell)), *side)) {
                return true;
            }
        }
    }
    return false;
}

bool Gardener::PopBubble() {
    const auto* bubble = Scenes::Find<MergeBubblePref_Storage>();
    if (!bubble || !MergeGridMaster::instance->HasEmptyCell()) {
        return false;
    }
    return Tap(bubble->Object());
}

bool Gardener::FetchChest() {
    const auto* button = Scenes::Find<HUDButton_Chest>();
    if (!button || button->amount_real() == 0 || !MergeGridMaster::instance->HasEmptyCell()) {
        return false;
    }
    session_.Tap(ScreenPointOf(button->Object()));
    return true;
}

// A tap picks the item of a cell, and a tap on an empty cell then moves the item picked there. The first chests of a
// garden put what they hold where its lessons expect it, and what is there makes way.
void Gardener::TapAt(Vector2 point) {
    if (const MergeGridCell* cell = CellAt(point)) {
        cellsTouched_.insert(cell->saveKey_item());
        if (!cell->HasItem()) {
            cellsTouched_.insert(pressed_.begin(), pressed_.end());
        }
        pressed_.insert(cell->saveKey_item());
        if (IsParcel(*cell)) {
            ++mostItemsTaken_;
        }
        if (cell->HasItem() && cell->ItemInfo().type == MergeItemEnum::Chest1 && MergeTutorialMaster::instance) {
            for (const ChestFixItemClass& fixed : MergeTutorialMaster::instance->tutorialHelperData->ChestFixItems) {
                cellsTouched_.insert(fixed.gridCell->saveKey_item());
            }
        }
    }
    session_.Tap(point);
}

void Gardener::Drag(const MergeGridCell& from, const MergeGridCell& to) {
    DragItem(from, ScreenPointOf(from.Object()), ScreenPointOf(to.Object()));
}

// The item goes to the last cell that the finger was seen over while it moved, where the garden, which may still be
// moving, was then; over no cell, the one before stays. Its own cell, or one that is locked or merging, takes it
// nowhere, and a lesson lets it go only where it points.
void Gardener::DragItem(const MergeGridCell& from, Vector2 start, Vector2 end) {
    if (!from.HasItem()) {
        // With nothing to carry, the press leaves the cell picked.
        pressed_.insert(from.saveKey_item());
        session_.Drag(start, end, kDragSeconds);
        return;
    }
    const MergeItemInfoClass item = from.ItemInfo();
    cellsTouched_.insert(from.saveKey_item());
    const MergeGridCell* over = nullptr;
    session_.Press(start);
    session_.MoveTo(end, kDragSeconds, 0, [&](Vector2 point) {
        const MergeGridCell* cell = CellAt(point);
        if (cell && MergeTutorialMaster::IsDraggingLimited() &&
            cell != MergeTutorialMaster::instance->tutorialHelperData->dragItemLimitInfo.gridCell_pickDown.Get()) {
            cell = nullptr;
        }
        if (cell) {
            const bool takes = cell != &from && !cell->GridCellHelper->IsGridCellDisable() && !cell->IsMerging();
            over = takes ? cell : nullptr;
        }
    });
    session_.Wait(Session::kTapLength);
    if (over) {
        NoteDrop(item, from, *over);
    }
    session_.Release();
}

// Each three merged leave one item in their place, unless it is a finished powerup box, which pays itself out.
void Gardener::NoteDrop(const MergeItemInfoClass& item, const MergeGridCell& from, const MergeGridCell& to) {
    cellsTouched_.insert(to.saveKey_item());
    const std::vector<const MergeGridCell*> group = MergeGroup(item, from, to);
    for (const MergeGridCell* cell : group) {
        cellsTouched_.insert(cell->saveKey_item());
    }
    if (!group.empty()) {
        const MergeItemInfoClass result = MergeCatalogue().GetUpgradeInfo(to.ItemInfo());
        const bool paysOut = result.type == MergeItemEnum::PowerupBox && MergeCatalogue().IsItemMax(result);
        mostItemsTaken_ += static_cast<int>(group.size() + 1) / kItemsPerMerge * (paysOut ? 3 : 2);
    }
}

void Gardener::HoldItem(const MergeGridCell& cell, float seconds, bool sells) {
    pressed_.insert(cell.saveKey_item());
    session_.Press(ScreenPointOf(cell.Object()));
    session_.Wait(seconds);
    session_.Release();
    if (const Target sell("AskToSell"); sells && sell.IsReachable()) {
        session_.Tap(*sell.Point());
    }
}

bool Gardener::Sell(const MergeGridCell& cell) {
    constexpr float kHoldSeconds = 1.2f;
    // The offer to confirm waits its turn among the menus.
    constexpr float kSecondsToOffer = 1;
    // The press that asks to sell a parcel would open it as well.
    if (IsParcel(cell)) {
        return false;
    }
    HoldItem(cell, kHoldSeconds);
    const Target confirm("SellItem");
    if (!session_.WaitUntil([&] { return confirm.IsReachable(); }, kSecondsToOffer)) {
        return false;
    }
    ++mostItemsTaken_;
    cellsTouched_.insert(cell.saveKey_item());
    session_.Tap(*confirm.Point());
    session_.Wait(kSecondsToSettle);
    return true;
}

MergeCellList Gardener::ItemsInReach() {
    if (!MergeGridMaster::instance) {
        return {};
    }
    return CellsWhere(
        [](const MergeGridCell& cell) { return cell.HasMovableItem() && IsOnScreen(ScreenPointOf(cell.Object())); });
}

bool Gardener::Tap(const SceneObject& object) {
    const Ref<const SceneObject> target(object);
    if (!IsInView(object)) {
        PanTo(object.Position());
    }
    // Where the garden cannot be moved far enough, another chore is done instead.
    if (!target || !IsOnScreen(ScreenPointOf(*target))) {
        return false;
    }
    switch (PushAsideWhatCovers(*target)) {
        case Cover::None:
            TapAt(ScreenPointOf(*target));
            return true;
        case Cover::PushedAside:
            return true;
        case Cover::Stays:
            return false;
    }
    return false;
}

bool Gardener::Carry(const MergeGridCell& from, const MergeGridCell& to) {
    if (!IsInView(from.Object()) || !IsInView(to.Object())) {
        constexpr float kLookAhead = 2 * kMergeCellSize;
        PanTo(Math::MoveTowards(from.Object().Position(), to.Object().Position(), kLookAhead));
    }
    if (!IsOnScreen(ScreenPointOf(from.Object()))) {
        return false;
    }
    if (const Cover cover = PushAsideWhatCovers(from.Object()); cover != Cover::None) {
        return cover == Cover::PushedAside;
    }
    // To change places with a like item on the way would get it nowhere.
    const MergeCellList stops = CellsWhere([&](const MergeGridCell& cell) {
        const bool isAlike = cell.HasItem() && cell.ItemInfo() == from.ItemInfo();
        return TakesDrop(cell) && IsInView(cell.Object()) && (&cell == &to || !isAlike);
    });
    const Ref<MergeGridCell> stop = NearestTo(to, stops);
    if (stop) {
        Drag(from, *stop);
    }
    return static_cast<bool>(stop);
}

Gardener::Cover Gardener::PushAsideWhatCovers(const SceneObject& object) {
    constexpr int kMostPushes = 3;
    const Vector2 point = ScreenPointOf(object);
    const MergeBubblePref* floater = FloaterAt(point);
    if (!floater || object.IsWithin(floater->Object())) {
        return Cover::None;
    }
    // One that floats back over the same thing whenever it is pushed (a short screen leaves it little room) is left
    // there until the next round of play.
    if (++pushes_[Ref<const SceneObject>(object)] > kMostPushes) {
        return Cover::Stays;
    }
    // The touch is the floater's until the finger first moves, and then begins again with what lies under the finger's
    // new place: the floater, or else what a finger that came down there would take. The cell where the finger came
    // down is counted as touched, and the one it moved to as pressed, though the floater's touch may leave both be.
    const Vector2 end = point + Vector2(0, kClearView.y * Screen::Size().y);
    const int steps = std::max(Math::RoundToInt(kDragSeconds / Session::kFrameTime), 1);
    const Vector2 firstMove = Math::Lerp(point, end, 1.0f / static_cast<float>(steps));
    if (const MergeGridCell* cell = CellAt(point)) {
        cellsTouched_.insert(cell->saveKey_item());
    }
    const MergeGridCell* cell = FloaterAt(firstMove) ? nullptr : CellAt(firstMove);
    if (cell && cell->HasMovableItem()) {
        DragItem(*cell, point, end);
    } else {
        if (cell) {
            pressed_.insert(cell->saveKey_item());
        }
        session_.Drag(point, end, kDragSeconds);
    }
    return Cover::PushedAside;
}

void Gardener::PanTo(Vector3 place) {
    constexpr int kMostSwipes = 8;
    constexpr float kNearEnough = 0.04f;
    constexpr float kNotchesOut = -12;
    session_.MoveTo(FreeSpot(), 0);
    InputFeed::TurnWheel(kNotchesOut);
    session_.Wait(kSecondsToSettle);

    const Vector2 longestSwipe = (Vector2(0.5f) - kClearView) * Screen::Size();
    for (int swipe = 0; swipe < kMostSwipes && glm::length(OffCenter(place)) > kNearEnough * Screen::Size().x;
         ++swipe) {
        const Vector2 start = FreeSpot();
        const Vector2 end = start - glm::clamp(OffCenter(place), -longestSwipe, longestSwipe);
        // A full garden may leave no spot free of items, and then the swipe carries one.
        const MergeGridCell* from = CellAt(start);
        if (from && from->HasMovableItem()) {
            DragItem(*from, start, end);
        } else {
            if (from) {
                pressed_.insert(from->saveKey_item());
            }
            session_.Drag(start, end, kDragSeconds);
        }
        session_.Wait(kSecondsToSettle / 2);
    }
}
