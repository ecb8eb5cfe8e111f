// The powerups that a level starts with: those that the player picked, and those of the magic book.

#include "framework/routines/ConcurrentRoutineRunner.hpp"
#include "framework/routines/OverTime.hpp"
#include "match3/engine/effects/FxManager.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "match3/engine/magic-book/MagicBookData.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "match3/powerups/PowerupItem.hpp"

using DrelkAssets::Utilities::ConcurrentRoutineRunner;

namespace {

// Waits for a quiet board, then replaces pieces with the start powerups one by one and with the
// magic book's powerups as a group. The main routine waits through WaitForStartConditions and then
// stores one list of candidate cells in startCandidates_, from which both kinds of powerup draw.
// The book's part runs in phases: the book moves in, its sprites fade, the powerups jump out, and
// then they fly to the board while the book leaves. Two flags mark the waiting and the applying.
constexpr int kCalmFrames = 5;

/// The player's picks, then those granted for free.
std::vector<ShopEnum> StartPowerupsOf(const PlayMatch3HolderScriptable& holder) {
    std::vector<ShopEnum> kinds;
    for (const ShopEnum kind : {ShopEnum::PowerUpBomb, ShopEnum::PowerUpRocket, ShopEnum::PowerUpDiscoBall}) {
        if (holder.IsPowerupActive(kind)) {
            kinds.push_back(kind);
        }
    }
    kinds.insert(kinds.end(), holder.extraPowerUps.begin(), holder.extraPowerUps.end());
    return kinds;
}

std::optional<ItemTypeEnum> BoardKindOf(ShopEnum kind) {
    switch (kind) {
        case ShopEnum::PowerUpRocket:
            return ItemTypeEnum::LineClearer;
        case ShopEnum::PowerUpBomb:
            return ItemTypeEnum::AreaClearer;
        case ShopEnum::PowerUpDiscoBall:
            return ItemTypeEnum::ColorClearer;
        case ShopEnum::PowerUpPropeller:
            return ItemTypeEnum::FlyingClearer;
        default:
            return std::nullopt;
    }
}

/// The first that is large enough, or else the last.
const MagicBookPowerupHolderGroup& GroupFor(int powerupCount, const std::vector<MagicBookPowerupHolderGroup>& groups) {
    // Groups with counts 1 and 3 give the second for two powerups, and again the second for five.
    // With an empty list the index wraps round and at() throws.
    const auto found = std::ranges::find_if(groups, [=](const auto& group) { return group.Count() >= powerupCount; });
    return found != groups.end() ? *found : groups.at(groups.size() - 1);
}

}  // namespace

void Match3Runner::CheckStartAndMagicBookPowerups() {
    if (applyHelperPowerups) {
        StartRoutine(ApplyStartAndMagicBookPowerups(PlayMatch3HolderScriptable::Instance()));
    }
}

Routine Match3Runner::ApplyStartAndMagicBookPowerups(Ref<PlayMatch3HolderScriptable> holder) {
    magicBookPowerupHolder->SetActive(false);
    co_await NextFrame();
    if (!holder->IsAnyPowerupActive() && !magicBookData->IsActive()) {
        co_return;
    }

    // The delay runs alongside the wait for the board: if it is 2 seconds and the board took 1.5,
    // only 0.5 is left to wait.
    const float earliestStart = Time::Now() + startPowerupDelay;
    co_await WaitForStartConditions(holder);
    if (Time::Now() < earliestStart) {
        co_await Seconds(earliestStart - Time::Now());
        // The player was free to move meanwhile, and a powerup must not land on whatever is falling by.
        co_await WaitForStartConditions(holder);
    }

    ClearRandomMatchHighlight();
    isApplyingStartAndMagicBookPowerups_ = true;
    // Taken only after the last wait, as the pieces on the board may change until then.
    startCandidates_ = GetCellsForHelperPowerup();
    for (const ShopEnum kind : StartPowerupsOf(*holder)) {
        if (const auto type = BoardKindOf(kind)) {
            co_await ApplyStartPowerup(*type);
        }
    }
    if (const auto types = MagicBookPowerups(); !types.empty()) {
        co_await ApplyMagicBookPowerups(types);
    }
    // Pieces have been replaced, so the swaps found earlier may no longer fit the board.
    UpdatePossibleSwaps();
    isApplyingStartAndMagicBookPowerups_ = false;
}

/// Waits out any tutorial, then for a calm board with a piece to replace for every powerup.
Routine Match3Runner::WaitForStartConditions(Ref<PlayMatch3HolderScriptable> holder) {
    isWaitingToApplyStartAndMagicBookPowerups_ = true;
    co_await While([this] { return IsAllowedClicksSet() || IsAllowedSwapsSet(); });
    co_await While([this] { return IsTutorialRunning(); });
    for (int calmFrames = 0; calmFrames < kCalmFrames;) {
        co_await NextFrame();
        // A busy frame sets the count back to zero, so the calm frames must follow one another:
        // after four calm frames and a busy one, five more are needed.
        calmFrames = IsBusy() ? 0 : calmFrames + 1;
    }

    const size_t required = StartPowerupsOf(*holder).size() + MagicBookPowerups().size();
    while (GetCellsForHelperPowerup().size() < required) {
        // The cells are counted again only after the board has been busy and come to rest, since a
        // still board gives little reason for a new count.
        co_await Until([this] { return IsBusy(); });
        co_await While([this] { return IsBusy(); });
    }
    isWaitingToApplyStartAndMagicBookPowerups_ = false;
}

std::vector<ItemTypeEnum> Match3Runner::MagicBookPowerups() const {
    const MagicBookData::Stage* stage = magicBookData->IsActive() ? magicBookData->CurrentStage() : nullptr;
    return stage ? stage->powerups : std::vector<ItemTypeEnum>();
}

Routine Match3Runner::ApplyStartPowerup(ItemTypeEnum type) {
    const Ref<GridCell> cell = DrawCandidate(startCandidates_);
    const Ref<IPowerupItem> powerup =
        cell ? CreateHelperPowerup(type, cell->Position(), GridItemParent().Rotation(), GridItemParent()) : nullptr;
    // Without a cell or a powerup this ends before the event and the pause, so the next powerup
    // follows at once.
    if (!powerup) {
        co_return;
    }
    powerup->OnCreatedAsStartPowerup();
    // The powerup is created at the cell itself, so the distance is read after
    // OnCreatedAsStartPowerup; a new position set there counts towards the flight time.
    const float duration =
        FlightDuration(glm::distance(powerup->Object().Position(), cell->Position()), startPowerupSpeed);
    co_await AnimateHelperPowerup(powerup, {cell, duration, startPowerupMoveCurve, startPowerupScaleCurve});

    StartPowerupApplied.Raise(*powerup);
    TrySpawnHelperPowerupParticle(*powerup);
    Fx::Vibrate(FxManager::Provider().helperPowerupVibration);
    co_await Seconds(startPowerupInterval);
}

Routine Match3Runner::ApplyMagicBookPowerups(std::vector<ItemTypeEnum> types) {
    magicBookPowerupHolder->SetActive(true);
    const MagicBookPowerupHolderGroup& group = GroupFor(Lists::Count(types), magicBookPowerupHolderGroups);

    std::vector<Routine> fades;
    for (const auto& holder : group.holders) {
        fades.push_back(holder->FadeSprite(0));
    }
    std::vector<Routine> jumps;
    std::vector<Routine> departures;
    for (int i = 0; i < Lists::Count(types); ++i) {
        // With more powerups than seats the last seat is shared: four powerups and three seats use
        // seats 0, 1, 2 and 2.
        SceneObject& seat = group[std::min(i, group.Count() - 1)].Object();
        if (IPowerupItem* powerup = CreateHelperPowerup(types[i], seat.Position(), seat.Rotation(), seat)) {
            departures.push_back(AnimateMagicBookPowerup(UnmaskedPowerup(*powerup)));
            // The jumps run concurrently, and the growing delay makes the powerups leave in turn:
            // at 0, one interval, two intervals.
            jumps.push_back(JumpOutMagicBookPowerup(powerup, magicBookPowerupInterval * static_cast<float>(i)));
            seat.Get<MagicBookPowerupHolder>().Set(*powerup);
        }
    }
    // The book's exit joins the flights, so the two overlap and the routine ends when both are
    // done.
    departures.push_back(ExitMagicBook());

    co_await MoveMagicBook(magicBookPowerupHolderEnterPosition, magicBookPowerupApplyPosition,
                           magicBookPowerupHolderEnterDuration, magicBookPowerupHolderEnterCurve);
    onMagicBookPowerupHolderEntered.Raise();
    co_await ConcurrentRoutineRunner::RunConcurrentRoutines(this, std::move(fades));
    co_await ConcurrentRoutineRunner::RunConcurrentRoutines(this, std::move(jumps));
    co_await ConcurrentRoutineRunner::RunConcurrentRoutines(this, std::move(departures));
}

Routine Match3Runner::MoveMagicBook(Ref<SceneObject> from, Ref<SceneObject> to, float duration, AnimationCurve curve) {
    co_await OverTime(duration, [&](float progress) {
        // Both anchors are read on each step, so the book follows them if they move.
        magicBookPowerupHolder->SetPosition(Math::Lerp(from->Position(), to->Position(), curve.Evaluate(progress)));
    });
}

Routine Match3Runner::JumpOutMagicBookPowerup(Ref<IPowerupItem> powerup, float delay) {
    powerup->SetOnTop(true);
    if (delay > 0) {
        co_await Seconds(delay);
    }
    // Read after the delay, so the jump starts from where the powerup is by then.
    const Vector3 start = powerup->Object().Position();
    const Quaternion startRotation = powerup->Object().Rotation();
    const Vector3 spread(magicBookPowerupJumpOutTargetPositionHorizontalMultiplier,
                         magicBookPowerupJumpOutTargetPositionVerticalMultiplier, 1);
    // The multipliers scale the whole position, not just the offset: an x of 1 with an offset of
    // 0.5 and a multiplier of 2 gives 3. The further a powerup is from zero, the more it is
    // spread.
    const Vector3 target = (start + magicBookPowerupJumpOutRelativeTargetPosition) * spread;

    co_await OverTime(magicBookPowerupJumpOutDuration, [&](float progress) {
        const Vector3 share(magicBookPowerupJumpOutHorizontalCurve.Evaluate(progress),
                            magicBookPowerupJumpOutVerticalCurve.Evaluate(progress), progress);
        const float turn = magicBookPowerupJumpOutRotationCurve.Evaluate(progress);
        SceneObject& object = powerup->Object();
        object.SetPosition(start + (target - start) * share);
        object.SetLocalScale(magicBookPowerupJumpOutScaleCurve.Evaluate(progress));
        // Blending two quaternions linearly generally shortens them, and a rotation needs unit
        // length.
        object.SetRotation(glm::normalize(Math::Lerp(startRotation, GridItemParent().Rotation(), turn)));
    });
}

Routine Match3Runner::AnimateMagicBookPowerup(UnmaskedPowerup powerup) {
    const Ref<SceneObject> object = powerup.item->Object();
    object->SetParent(*magicBookPowerupAnimateParent);
    const Ref<GridCell> cell = DrawCandidate(startCandidates_);
    // With no cell to land on, the powerup is hidden and MagicBookPowerupApplied is not raised for
    // it.
    if (!cell) {
        object->SetActive(false);
        co_return;
    }

    const Vector3 controlPoint = object->Position() + magicBookPowerupMoveControlPointOffset;
    // The length of the flight is taken as the two legs by way of the control point: legs of 3 and
    // 4 count as 7, even if the cell is only 5 away in a straight line.
    const float distance =
        glm::distance(object->Position(), controlPoint) + glm::distance(controlPoint, cell->Position());
    co_await MoveAndScaleHelperPowerup(object, {cell, FlightDuration(distance, magicBookPowerupSpeed),
                                                magicBookPowerupMoveCurve, magicBookPowerupScaleCurve, controlPoint});

    LandHelperPowerup(powerup, *cell, /*countsReplacedDot=*/true);
    TrySpawnHelperPowerupParticle(*powerup.item);
    Fx::Vibrate(FxManager::Provider().helperPowerupVibration);
    MagicBookPowerupApplied.Raise(*powerup.item);
}

Routine Match3Runner::ExitMagicBook() {
    onMagicBookPowerupHolderExiting.Raise();
    if (magicBookPowerupHolderExitDelay > 0) {
        co_await Seconds(magicBookPowerupHolderExitDelay);
    }
    co_await MoveMagicBook(magicBookPowerupApplyPosition, magicBookPowerupHolderExitPosition,
                           magicBookPowerupHolderExitDuration, magicBookPowerupHolderExitCurve);
    magicBookPowerupHolder->SetActive(false);
}
