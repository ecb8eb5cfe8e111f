/*
 * Asks for confirmation, plays the clip and then slides the loose items to one another's cells.
 * Use_Internal waits first for the answer and then for the clip's call that sets animOver; only
 * then does MoveItems touch the board. The cells are reserved from before their items are taken
 * out until the items are back in.
 */
#include "match3/powerups/boosters/BoosterShuffle.hpp"

#include "framework/utilities/EnumerableExtension.hpp"
#include "match3/engine/kinds/TypeEnumUtilities.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "match3/powerups/ReservedCells.hpp"
#include "match3/powerups/boosters/BoosterConfirmationScreen.hpp"
#include "match3/presentation/scenery/GridCover.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Time.hpp"
#include "platform/scene/Scenes.hpp"

namespace {

constexpr float kDimming = 0.5f;

struct Move {
    Ref<IGridItem> item;
    Ref<Match3::GridCell> from;
    Ref<Match3::GridCell> to;
};

bool HoldsLooseItem(const Match3::GridCell& cell) {
    // Items under an overlay, and kinds other than these, stay where they are.
    return !cell.HasOverlay() &&
           (cell.ItemType() == ItemTypeEnum::Dot || TypeEnumUtilities::IsPowerup(cell.ItemType()));
}

}  // namespace

void BoosterShuffle::HandleCreated() {
    Booster::HandleCreated();
    boosterConfirmationScreen = Scenes::Find<BoosterConfirmationScreen>();
}

void BoosterShuffle::CoverDown() {
    // Called by the clip and not by Use_Internal, so the clip decides when the dimming ends.
    GridCover::Deactive(kDimming);
}

Routine BoosterShuffle::Use_Internal(Finished onFinished) {
    const auto* shuffleData = data.As<BoosterData_Shuffle>();
    const auto answer = std::make_shared<std::optional<bool>>();
    boosterConfirmationScreen->Show(*this, shuffleData ? shuffleData->ConfirmationText() : "Shuffle",
                                    [answer](bool isConfirmed) { *answer = isConfirmed; });
    co_await Until([answer] { return answer->has_value(); });

    const bool isConfirmed = answer->value();
    if (isConfirmed) {
        graphic->SetActive(true);
        GridCover::Activate(kDimming);
        anim->SetTrigger("Play");
        // Still true from an earlier use, which would let the wait below pass at once.
        animOver = false;
        co_await Until([this] { return animOver; });
        co_await MoveItems();
    }
    onFinished(/*used=*/isConfirmed);
}

Routine BoosterShuffle::MoveItems() {
    ReservedCells reserved(*this);
    for (const Ref<Match3::GridCell>& cell : runner->Grid().Cells()) {
        if (HoldsLooseItem(*cell)) {
            reserved.Add(*cell);
        }
    }
    // The same cells in another order, so each one receives exactly one item. An item may draw its
    // own cell and stay put.
    const Match3::CellList destinations = EnumerableExtension::Shuffle(reserved.Cells());
    std::vector<Move> moves;
    for (const Ref<Match3::GridCell>& cell : reserved.Cells()) {
        // The size before the push is the index of this move: 0 for the first cell, 1 for the
        // second. From here until the slide is over the cells are empty.
        moves.push_back({cell->UnsetItem(), cell, destinations[moves.size()]});
    }

    const float startTime = Time::Now();
    for (;;) {
        const float progress = Math::Progress(Time::Now() - startTime, moveDuration);
        for (const auto& [item, from, to] : moves) {
            item->GetSceneObject().SetPosition(
                Math::Lerp(from->Position(), to->Position(), moveCurve.Evaluate(progress)));
        }
        // Tested after the items are placed, so they are also drawn at the very end of the curve.
        if (progress >= 1) {
            break;
        }
        co_await NextFrame();
    }

    for (const Move& move : moves) {
        move.to->SetItem(*move.item);
    }
    reserved.ReleaseAll();
    // Checked in a pass of its own, once the cells are filled and released, so that no check meets
    // a half-filled board. The `from` cells cover the destinations too, being the same set.
    for (const Move& move : moves) {
        runner->TryAddCheckForMatchesGridCell(*move.from);
    }
}
