/*
 * Judges a target's worth and validity from what the board holds at the moment of asking.
 */
#include "match3/powerups/flying/FlyingClearerTarget.hpp"

#include "match3/powerups/flying/FlyingClearerTargetManager.hpp"

int FlyingClearerTarget::IdealAttackerCount() const {
    const auto* attackable = content_.As<IGridAttackable>();
    return attackable ? attackable->IdealAttackerCount() : 1;
}

// The dwarf may be gone or stand in another column by now, and then the item no longer holds it
// up.
bool FlyingClearerTarget_BelowDwarf::IsValid() const {
    const Match3::GridCell* perch = dwarf ? dwarf->GridCell() : nullptr;
    return FlyingClearerTarget_Item::IsValid() && perch && perch->Coordinates().x == GridCell().Coordinates().x;
}

// The manager is asked last, because its answer may take a search of the board.
bool FlyingClearerTarget_Item_Bad::IsValid() const {
    return FlyingClearerTarget_Item::IsValid() && manager_ && !manager_->HasGoodTarget();
}
