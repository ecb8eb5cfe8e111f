/*
 * Tells whether a booster is in use by asking the four booster classes one after another.
 */
#include "match3/powerups/boosters/BoosterManager.hpp"

#include "match3/powerups/boosters/BoosterExploders.hpp"
#include "match3/powerups/boosters/BoosterShuffle.hpp"

bool BoosterManager::IsBoosterRunning() {
    return BoosterCellExploder::IsUsing() || BoosterRowExploder::IsUsing() || BoosterColumnExploder::IsUsing() ||
           BoosterShuffle::IsUsing();
}
