/*
 * Finds a board's uncovered pieces of one colour, reserves their cells and strikes them in random
 * order. Each round is followed by a fresh search, because pieces that fall in meanwhile count
 * too. A separate list of struck cells outlives both reshuffling and removal, so no cell is struck
 * twice.
 */
#include "match3/powerups/ColorTargets.hpp"

#include "match3/engine/content/Dot.hpp"
#include "match3/engine/effects/FxManager.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "platform/core/Lists.hpp"
#include "platform/core/Random.hpp"

namespace {

/// The sound of breaking comes this long before the end.
constexpr float kBreakLead = 0.1f;

}  // namespace

ColorTargets::ColorTargets(Match3Runner& runner, Match3::ColorMask color, Referent& attacker)
    : runner_(runner), color_(color), reserved_(attacker) {}

bool ColorTargets::TryAddNewTargets() {
    const std::size_t known = order_.size();
    for (const Ref<Match3::GridCell>& cell : runner_->Grid().Cells()) {
        const Dot* dot = cell->ItemAsDot();
        const bool isTarget = dot && dot->ColorGroup() == color_ && !cell->HasOverlay();
        if (isTarget && runner_->CanCellBeAttackedByPowerup(*cell) && Lists::AddUnique(order_, cell)) {
            reserved_.Add(*cell);
        }
    }
    if (order_.size() == known) {
        return false;
    }
    Random::Shuffle(order_);
    return true;
}

// Goes to the front without a duplicate check. The next search that finds something shuffles this
// cell in with the rest.
void ColorTargets::Prepend(Match3::GridCell& cell) {
    order_.insert(order_.begin(), cell);
    reserved_.Add(cell);
}

Routine ColorTargets::StrikeAll(Strike strike, float delay) {
    do {
        do {
            co_await StrikeListed(strike);
        } while (TryAddNewTargets());
        co_await Seconds(delay - kBreakLead);
    } while (TryAddNewTargets());

    Fx::Play(FxManager::Provider().colorClearerBreak_sfx);
    Fx::Vibrate(FxManager::Provider().colorClearerBreakVibration);
    co_await Seconds(kBreakLead);
}

Routine ColorTargets::StrikeListed(const Strike& strike) {
    // Walks a copy, since the loop removes emptied cells and the list may also change while a
    // strike is awaited.
    for (const Ref<Match3::GridCell>& cell : Match3::CellList(order_)) {
        if (!cell->HasItem()) {
            reserved_.Release(*cell);
            Lists::Remove(order_, cell);
        } else if (Lists::AddUnique(struck_, cell)) {
            co_await strike(cell);
        }
    }
}
