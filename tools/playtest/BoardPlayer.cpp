/*
 * Plays a board through simulated taps and drags, the way a player would. Settle is the gate
 * before input: it waits for a calm board, and AwaitTurn calls it again before each decision.
 * PlayMove sends the move that AwaitTurn picked, and PlayLevel repeats this until the level is
 * decided, then sees the ending through. They share lastProgress_, the time from which a lack of
 * progress is measured; when too much has passed, StuckBoard is thrown instead of looping forever.
 */
#include "playtest/BoardPlayer.hpp"

#include "framework/screens/GameStateManager.hpp"
#include "framework/tutorial/TutorialHandClickManager.hpp"
#include "match3/powerups/boosters/BoosterManager.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Screen.hpp"
#include "platform/scene/Scenes.hpp"
#include "playtest/Script.hpp"

using namespace DrelkAssets::GameManagement;

namespace {

constexpr int kCalmFrames = 3;
constexpr float kDragSeconds = 0.05f;
constexpr float kSecondsForMove = 1;
constexpr float kSecondsToRead = 0.4f;
/// The bonus of an early win takes its time.
constexpr float kSecondsForEnding = 2 * Session::kPatience;
/// In fractions of the screen: above the board, where there is nothing to press.
constexpr Vector2 kHarmlessSpot(0.5f, 0.97f);

}  // namespace

// Looks at the last runner found and no other: while that one has no grid yet the result is null,
// even if an earlier board is ready.
Match3Runner* NewestBoard() {
    const auto runners = Scenes::FindAll<Match3Runner>();
    return !runners.empty() && runners.back()->HasGeneratedGrid() ? runners.back() : nullptr;
}

// Searches from the newest back to the oldest, so unlike NewestBoard it passes over a board that
// is finishing or has no grid yet.
Match3Runner* PlayableBoard() {
    const std::vector<Match3Runner*> runners = Scenes::FindAll<Match3Runner>();
    const auto playable = std::ranges::find_if(runners.rbegin(), runners.rend(), [](const Match3Runner* runner) {
        return runner->HasGeneratedGrid() && !runner->IsFinishing();
    });
    return playable == runners.rend() ? nullptr : *playable;
}

// Measures one step across and one step down from the origin cell and multiplies them, so cell 3,5
// lies three steps across and five down. The cell itself is never looked up, so one beyond the
// edge gets a point too.
Vector2 PointOnBoard(const Match3Runner& runner, Vector2Int cell) {
    const Grid& grid = runner.Grid();
    const Vector3 origin = grid.GetPosition(0, 0);
    const Vector3 across = (grid.GetPosition(1, 0) - origin) * static_cast<float>(cell.x);
    const Vector3 down = (grid.GetPosition(0, 1) - origin) * static_cast<float>(cell.y);
    return Camera::Main()->WorldToScreenPoint(origin + across + down);
}

BoardPlayer::BoardPlayer(Session& session) : session_(session) {
    Expect(session_.WaitUntil(NewestBoard), "there is no board");
    runner_ = NewestBoard();
    lastProgress_ = session_.SecondsPlayed();
}

void BoardPlayer::Settle() {
    int calmFrames = 0;
    const auto isCalm = [&] {
        // A single busy check starts the count again, so a short pause between two phases of a
        // move does not pass for calm. With kCalmFrames at 3, four calm checks in a row are
        // needed. A runner that is gone counts as calm.
        calmFrames = runner_ && runner_->IsBusy() ? 0 : calmFrames + 1;
        return calmFrames > kCalmFrames;
    };
    if (!session_.WaitUntil(isCalm)) {
        throw StuckBoard("the board stays busy");
    }
}

void BoardPlayer::Swap(Vector2Int from, Vector2Int to) {
    Settle();
    session_.Drag(PointOf(from), PointOf(to), kDragSeconds);
}

void BoardPlayer::Tap(Vector2Int cell) {
    Settle();
    session_.Tap(PointOf(cell));
}

bool BoardPlayer::PlayMove() {
    const std::optional<BoardMove> move = AwaitTurn();
    if (!move) {
        return false;
    }
    // Must be read before the input is sent, as a rise above it is the proof that the move
    // counted.
    const int movesMade = runner_->UsedLimit();
    if (move->IsTap()) {
        session_.Tap(PointOf(move->from));
    } else {
        session_.Drag(PointOf(move->from), PointOf(move->to), kDragSeconds);
    }
    // A flight or a tutorial may have got in its way, so a single lost move proves nothing.
    if (session_.WaitUntil([&] { return IsDecided() || runner_->UsedLimit() > movesMade; }, kSecondsForMove)) {
        // A move that did not count leaves the time alone, so repeated lost moves add up until
        // AwaitTurn gives up.
        lastProgress_ = session_.SecondsPlayed();
    }
    return true;
}

std::optional<BoardMove> BoardPlayer::AwaitTurn() {
    // Settles before every look at the board, also after an answer to a booster or tutorial. An
    // empty result means that the level is decided.
    for (Settle(); !IsDecided(); Settle()) {
        if (session_.SecondsPlayed() - lastProgress_ > Session::kPatience) {
            throw StuckBoard("the board takes no input");
        }
        // A tutorial that has set allowed swaps or clicks is waiting for a move, so it falls
        // through to MoveJudge; otherwise it is answered with a tap. A running booster comes
        // before both. If no move is found, the loop settles and looks again.
        const bool isPrompted = runner_->IsAllowedSwapsSet() || runner_->IsAllowedClicksSet();
        if (BoosterManager::IsBoosterRunning()) {
            AnswerBooster();
        } else if (runner_->IsTutorialRunning() && !isPrompted) {
            AnswerTutorial();
        } else if (const auto move = MoveJudge(*runner_).BestMove()) {
            return move;
        }
    }
    return std::nullopt;
}

/// Taps what the hand points at, or else the message away.
void BoardPlayer::AnswerTutorial() {
    const auto* hand = Scenes::Find<TutorialHandClickManager>();
    const bool isPointing = hand && hand->IsShown() && hand->Target().Transform;
    // The spot is scaled by the screen size: on a screen of 1000 by 2000 it is the point 500,1940.
    session_.Tap(isPointing ? ScreenPointOf(*hand->Target().Transform) : kHarmlessSpot * Screen::Size());
    session_.Wait(kSecondsToRead);
}

/// Only ever one that a tutorial has pressed on the player.
void BoardPlayer::AnswerBooster() {
    const Target confirm("Confirm");
    session_.Tap(confirm.IsReachable() ? *confirm.Point() : PointOf(MoveJudge(*runner_).BestCellToHit()));
    session_.Wait(kSecondsToRead);
}

bool BoardPlayer::PlayLevel() {
    while (PlayMove()) {
    }
    const auto isIn = [](GameStateEnum state) { return GameStateManager::Instance->GameState() == state; };
    const Target decline("AddMoves/Close");
    // Restarted so that the ending has its full time, whatever the last move used. It is not moved
    // on inside the loop, so kSecondsForEnding covers the whole ending.
    lastProgress_ = session_.SecondsPlayed();
    while (!isIn(GameStateEnum::win) && !isIn(GameStateEnum::lose)) {
        if (session_.SecondsPlayed() - lastProgress_ > kSecondsForEnding) {
            throw StuckBoard("the level does not end");
        }
        // Turns down the offer whenever it can be reached, since the loop waits for a win or a
        // loss.
        if (decline.IsReachable()) {
            session_.Tap(*decline.Point());
        }
        Settle();
        session_.Wait(kSecondsToRead);
    }
    return isIn(GameStateEnum::win);
}
