#include "playtest/BoardPlayer.hpp"

#include "match3/powerups/PowerupItem.hpp"
#include "platform/core/Random.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/Scenes.hpp"
#include "playtest/Script.hpp"

namespace {

constexpr int kCalmFrames = 3;
constexpr float kDragSeconds = 0.05f;

}  // namespace

BoardPlayer::BoardPlayer(Session& session) : session_(session) {
    const auto findBoard = [this] {
        // The newest, for a help level's last board may still be leaving.
        const auto runners = Scenes::FindAll<Match3Runner>();
        runner_ = runners.empty() ? nullptr : runners.back();
        return runner_ && runner_->HasGeneratedGrid();
    };
    Expect(session_.WaitUntil(findBoard), "there is no board");
}

Vector2 BoardPlayer::PointOf(Vector2Int cell) const {
    const Grid& grid = runner_->Grid();
    const Vector3 origin = grid.GetPosition(0, 0);
    const Vector3 across = (grid.GetPosition(1, 0) - origin) * static_cast<float>(cell.x);
    const Vector3 down = (grid.GetPosition(0, 1) - origin) * static_cast<float>(cell.y);
    return Camera::Main()->WorldToScreenPoint(origin + across + down);
}

void BoardPlayer::Settle() {
    int calmFrames = 0;
    const auto isCalm = [&] {
        calmFrames = runner_ && runner_->IsBusy() ? 0 : calmFrames + 1;
        return calmFrames > kCalmFrames;
    };
    Expect(session_.WaitUntil(isCalm), "the board stays busy");
}

void BoardPlayer::Swap(Vector2Int from, Vector2Int to) {
    Settle();
    session_.Drag(PointOf(from), PointOf(to), kDragSeconds);
}

void BoardPlayer::Tap(Vector2Int cell) {
    Settle();
    session_.Tap(PointOf(cell));
}

bool BoardPlayer::PlayAnyMove() {
    Settle();
    if (IsDecided()) {
        return false;
    }
    const int movesMade = runner_->UsedLimit();
    const auto& cells = runner_->Grid().Cells();
    const auto powerup = std::ranges::find_if(cells, [](const auto& cell) {
        const auto* item = dynamic_cast<PowerupItem*>(cell->Item());
        return item && item->CanApply() && !cell->HasOverlay();
    });

    if (powerup != cells.end()) {
        session_.Tap(PointOf((*powerup)->Coordinates()));
    } else {
        Expect(!runner_->PossibleSwaps().empty(), "the board has no move");
        Gameplay::Swap swap = Random::Pick(runner_->PossibleSwaps());
        if (!swap.cellA->HasItem()) {
            std::swap(swap.cellA, swap.cellB);
        }
        session_.Drag(PointOf(swap.cellA->Coordinates()), PointOf(swap.cellB->Coordinates()), kDragSeconds);
    }
    const auto wasTaken = [&] { return IsDecided() || runner_->UsedLimit() > movesMade; };
    Expect(session_.WaitUntil(wasTaken), "the board takes no input");
    return true;
}
