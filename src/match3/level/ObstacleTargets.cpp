/*
 * Builds each obstacle goal from an event and a Rule, leaving the shared base to do the work. The
 * constructor only prepares the subscription; Initialize_Internal resets the count and then runs
 * it. From then on each raise of the event passes its arguments to PlaceOf, which picks the
 * position for CountAt.
 */
#include "match3/level/ObstacleTargets.hpp"

#include "match3/engine/data/LevelData.hpp"
#include "match3/obstacles/Clay.hpp"
#include "match3/obstacles/Cupboard.hpp"
#include "match3/obstacles/DecorBall.hpp"
#include "match3/obstacles/Dwarf.hpp"
#include "match3/obstacles/HoneyPot.hpp"
#include "match3/obstacles/IceSculpture.hpp"
#include "match3/obstacles/LayeredBlocks.hpp"
#include "match3/obstacles/Leaf.hpp"
#include "match3/obstacles/Safe.hpp"
#include "match3/obstacles/Shelf.hpp"
#include "match3/obstacles/SingleHitItems.hpp"
#include "match3/obstacles/Toaster.hpp"
#include "match3/obstacles/WoodGrinder.hpp"
#include "match3/obstacles/ZapBomb.hpp"

namespace {

// The default argument lets this serve events that pass the obstacle alone as well as those that
// add a colour group, which does not affect the position.
Vector3 PlaceOf(const Component& obstacle, Match3::ColorMask = 0) {
    return obstacle.Object().Position();
}

// Toast is counted at the position that comes with the event, not at the toaster's own.
Vector3 PlaceOf(const Toaster&, Vector3 toast) {
    return toast;
}

}  // namespace

// Defined here and not in the header, so goals that use it have their constructors in this file.
// An event with other arguments needs a PlaceOf that accepts them.
template <class... Args>
ObstacleTarget::ObstacleTarget(Event<Args...>& counted, Rule rule) : counted_(counted), rule_(rule) {
    // The closure keeps the event's exact type, which counted_ loses; that base reference is
    // enough for removal. Both refer to the event without owning it, so it has to outlive the
    // goal.
    subscribe_ = [this, &counted] { counted.Add(*this, [this](Args... args) { CountAt(PlaceOf(args...)); }); };
}

void ObstacleTarget::Initialize_Internal() {
    // Without this, a second Initialize would leave two subscriptions and count each obstacle
    // twice.
    CleanUp();
    // Raises Updated once by itself. If the target is 0, this already completes the goal.
    SetCurrentValue(0);
    if (rule_.updatesTwice) {
        Updated.Raise();
    }
    subscribe_();
}

int ObstacleTarget::Validate(int, const LevelData& levelData) const {
    // The designer's number is ignored. Three matching items at a valuePerItem of 4 give a target
    // of 12.
    return rule_.valuePerItem * levelData.GetCellCountWithItem(rule_.kind);
}

int LevelTarget_Leaf::Validate(int, const LevelData& levelData) const {
    // Leaves are overlays, not items, so the base count by item type cannot find them.
    return levelData.GetCellCountWithOverlay(OverlayTypeEnum::Leaf);
}

int LevelTarget_Toaster::Validate(int targetValue, const LevelData&) const {
    // The designer's number stands, but 0 or less becomes 1, so the goal does not begin complete.
    return std::max(1, targetValue);
}

LevelTarget_AlarmClock::LevelTarget_AlarmClock()
    : ObstacleTarget(AlarmClock::Cleared_Static, {.kind = ItemTypeEnum::AlarmClock, .updatesTwice = true}) {}

LevelTarget_Amber::LevelTarget_Amber()
    : ObstacleTarget(Amber::Cleared_Static, {.kind = ItemTypeEnum::Amber, .flies = true, .updatesTwice = true}) {}

LevelTarget_Block::LevelTarget_Block() : ObstacleTarget(Block::Cleared_Static, {.kind = ItemTypeEnum::Block}) {}

LevelTarget_Clay::LevelTarget_Clay()
    : ObstacleTarget(Clay::Cleared_Static, {.kind = ItemTypeEnum::Clay, .updatesTwice = true}) {}

LevelTarget_ColorBlock::LevelTarget_ColorBlock()
    : ObstacleTarget(ColorBlock::Cleared_Static, {.kind = ItemTypeEnum::ColorBlock}) {}

// The event counts single cups, so the target is multiplied to be in the same unit. The two
// numbers have to agree, or the goal ends early or cannot be reached.
LevelTarget_Cupboard::LevelTarget_Cupboard()
    : ObstacleTarget(Cupboard::CupCleared_Static,
                     {.kind = ItemTypeEnum::Cupboard, .valuePerItem = Cupboard::CUP_COUNT}) {}

LevelTarget_DecorBall::LevelTarget_DecorBall()
    : ObstacleTarget(DecorBall::ColorGroupCleared_Static,
                     {.kind = ItemTypeEnum::DecorBall, .valuePerItem = DecorBall::COLOR_GROUP_COUNT}) {}

// Counts arrivals at the bottom, not clearings.
LevelTarget_Dwarf::LevelTarget_Dwarf()
    : ObstacleTarget(Dwarf::ReachedBottom_Static, {.kind = ItemTypeEnum::Dwarf, .flies = true}) {}

LevelTarget_Egg::LevelTarget_Egg() : ObstacleTarget(Egg::Cleared_Static, {.kind = ItemTypeEnum::Egg, .flies = true}) {}

LevelTarget_HoneyPot::LevelTarget_HoneyPot()
    : ObstacleTarget(HoneyPot::Cleared_Static, {.kind = ItemTypeEnum::HoneyPot}) {}

LevelTarget_IceSculpture::LevelTarget_IceSculpture()
    : ObstacleTarget(IceSculpture::Cleared_Static, {.kind = ItemTypeEnum::IceSculpture}) {}

// The rule can stay empty because Validate is overridden and never reads its kind.
LevelTarget_Leaf::LevelTarget_Leaf() : ObstacleTarget(Leaf::Cleared_Static, {}) {}

LevelTarget_Safe::LevelTarget_Safe() : ObstacleTarget(Safe::Cleared, {.kind = ItemTypeEnum::Safe}) {}

LevelTarget_Shelf::LevelTarget_Shelf()
    : ObstacleTarget(Shelf::Cleared_Static, {.kind = ItemTypeEnum::Shelf, .updatesTwice = true}) {}

LevelTarget_StoneStatue::LevelTarget_StoneStatue()
    : ObstacleTarget(StoneStatue::Cleared_Static, {.kind = ItemTypeEnum::StoneStatue}) {}

LevelTarget_Teapot::LevelTarget_Teapot() : ObstacleTarget(Teapot::Exploded_Static, {.kind = ItemTypeEnum::Teapot}) {}

// The kind plays no part in the target here, as Validate does not use it.
LevelTarget_Toaster::LevelTarget_Toaster()
    : ObstacleTarget(Toaster::SpawnedToast, {.kind = ItemTypeEnum::Toaster, .flies = true}) {}

LevelTarget_Vase::LevelTarget_Vase() : ObstacleTarget(Vase::Cleared_Static, {.kind = ItemTypeEnum::Vase}) {}

LevelTarget_WoodGrinder::LevelTarget_WoodGrinder()
    : ObstacleTarget(WoodGrinder::Cleared_Static, {.kind = ItemTypeEnum::WoodGrinder}) {}

// Counted by colour slot, so each bomb adds kSlotCount to the target.
LevelTarget_ZapBomb::LevelTarget_ZapBomb()
    : ObstacleTarget(ZapBomb::ColorGroupCleared_Static,
                     {.kind = ItemTypeEnum::ZapBomb, .valuePerItem = ZapBomb::kSlotCount}) {}
