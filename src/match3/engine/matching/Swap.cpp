/*
 * Starts a swap in the `Swapping` state at the current time; a swap with a combo counts as valid
 * from the outset.
 */
#include "match3/engine/matching/Swap.hpp"

#include "match3/powerups/combos/PowerupCombo.hpp"

namespace Gameplay {

ActiveSwap::ActiveSwap(Match3::GridCell& a, Match3::GridCell& b, SwapTypeEnum swapType, bool isValid)
    : Swap{a, b}, startTime(Time::Now()), state(SwapStateEnum::Swapping), swapType(swapType), isValid(isValid) {}

ActiveSwap::ActiveSwap(Match3::GridCell& a, Match3::GridCell& b, std::shared_ptr<PowerupCombo> combo)
    : ActiveSwap(a, b, combo->SwapType(), /*isValid=*/true) {
    // `SwapType()` has been read by now; the move empties the parameter.
    this->combo = std::move(combo);
}

}  // namespace Gameplay
