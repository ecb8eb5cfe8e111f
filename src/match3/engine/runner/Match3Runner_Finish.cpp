// Moves, goals, and the end of the level with its bonus.

#include "framework/debug/TestToolManager.hpp"
#include "framework/pools/PooledParticleSystem.hpp"
#include "match3/engine/data/LevelData.hpp"
#include "match3/engine/effects/FxManager.hpp"
#include "match3/engine/kinds/TypeEnumUtilities.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "match3/level/LevelTarget.hpp"
#include "match3/powerups/ApplyingPowerupManager.hpp"
#include "match3/powerups/PowerupItem.hpp"
#include "platform/core/Random.hpp"
#include "platform/render/Camera.hpp"

namespace {

// How long the board must be idle before the level goes on.
constexpr float kIdleBeforeVerdict = 0.25f;
constexpr float kIdleBeforeFiring = 0.1f;
constexpr float kIdleBeforeWin = 1;

constexpr float kPauseAfterLastLanding = 0.9f;
/// How long the trail of a bonus powerup lingers.
constexpr float kParticleDisableWait = 0.2f;
/// The other bonus powerups are flying clearers.
constexpr float kLineClearerShare = 0.3f;

/// The point at that depth which the main camera shows in the same place.
Vector3 AtDepthOf(const SceneObject& plane, Vector3 point) {
    const Camera& camera = *Ref<Camera>(Camera::Main());
    const Vector2 inView = camera.WorldToViewportPoint(point);
    // The depth is a difference in z: a plane at 0 and a camera at -10 give 10.
    return camera.ViewportToWorldPoint({inView, plane.Position().z - camera.Object().Position().z});
}

}  // namespace

// Listeners of CurrentLimitChanged already read the new value. Every call with 0 or less raises
// LimitReached, also when TurnMovesIntoPowerups spends the last move; FinishGame then does
// nothing, because the finish is already under way.
void Match3Runner::SetCurrentLimit(int limit) {
    currentLimit_ = limit;
    CurrentLimitChanged.Raise();
    if (currentLimit_ <= 0) {
        LimitReached.Raise();
        FinishGame();
    }
}

void Match3Runner::UseLimit() {
    SetCurrentLimit(currentLimit_ - 1);
    ++usedLimit_;
}

void Match3Runner::AddLimit(int amount, bool addLineClearer, bool addAreaClearer, bool addColorClearer) {
    SetCurrentLimit(currentLimit_ + amount);
    CellList candidates = GetCellsForHelperPowerup();
    if (addLineClearer) {
        TryAddPowerup(ItemTypeEnum::LineClearer, candidates);
    }
    if (addAreaClearer) {
        TryAddPowerup(ItemTypeEnum::AreaClearer, candidates);
    }
    if (addColorClearer) {
        TryAddPowerup(ItemTypeEnum::ColorClearer, candidates);
    }
    RefreshPossibleSwaps();
    // Finish leaves isFinishing_ set after a loss. Clearing it lets FinishGame work again and lets
    // colour recency count again.
    isFinishing_ = false;
}

// Quietly does nothing when no candidate cell is drawn or no powerup is created.
void Match3Runner::TryAddPowerup(ItemTypeEnum type, CellList& candidates) {
    GridCell* cell = DrawCandidate(candidates);
    IPowerupItem* powerup =
        cell ? CreateHelperPowerup(type, cell->Position(), cell->Object().Rotation(), GridItemParent()) : nullptr;
    if (powerup) {
        cell->SetItem(*powerup)->Object().SetActive(false);
        Fx::SpawnAt(FxManager::Provider().addMovesScreenPowerupTemplate, powerup->Object());
    }
}

void Match3Runner::InitializeTargets() {
    holdsTargets_ = true;
    for (const LevelTargetData& target : Level().targetDatas) {
        target.levelTarget->Initialize(target.targetValue);
        target.levelTarget->Completed.Add(*this, &Match3Runner::TargetCompletedEventHandler);
    }
}

void Match3Runner::CleanUpTargets() {
    // Makes the clean-up happen once per InitializeTargets; a repeated call, or one with no
    // targets held, returns here.
    if (!std::exchange(holdsTargets_, false)) {
        return;
    }
    for (const LevelTargetData& target : Level().targetDatas) {
        target.levelTarget->CleanUp();
        target.levelTarget->Completed.Remove(*this, &Match3Runner::TargetCompletedEventHandler);
    }
}

// A level without targets counts as completed, since all_of is true for an empty range.
bool Match3Runner::HasCompletedAllTargets() const {
    return std::ranges::all_of(Level().targetDatas,
                               [](const auto& target) { return target.levelTarget->IsCompleted(); });
}

void Match3Runner::TargetCompletedEventHandler() {
    if (HasCompletedAllTargets()) {
        TargetsCompleted.Raise();
        FinishGame();
    }
}

// The flag lets Finish pass the verdict with targets still open. IsForceWin tests the mode again,
// so the flag has no effect once test mode is off.
void Match3Runner::ForceWin() {
    if (TestToolManager::IsTestMode) {
        isForceWin_ = true;
        FinishGame();
    }
}

bool Match3Runner::IsForceWin() const {
    return isForceWin_ && TestToolManager::IsTestMode;
}

// Both the limit and the targets lead here. Finish sets isFinishing_ as its first step, and calls
// after that have no effect.
void Match3Runner::FinishGame() {
    if (!isFinishing_) {
        StartRoutine(Finish());
    }
}

/// Whatever the last move has set going still counts.
Routine Match3Runner::WaitForVerdict() {
    for (float idleTime = 0; idleTime < kIdleBeforeVerdict;) {
        co_await NextFrame();
        // A copy of verdictHold_ kept elsewhere delays the verdict, but not once all targets are
        // completed. Any busy or held frame restarts the count: after 0.2 seconds of quiet and one
        // busy frame, the full 0.25 is needed again.
        const bool isHeld = verdictHold_.use_count() > 1 && !HasCompletedAllTargets();
        idleTime = IsBusy() || isHeld ? 0 : idleTime + Time::Delta();
    }
}

// The targets are checked only after the board has settled, so one met by the last cascade still
// wins. A loss ends the routine there with isFinishing_ still set; a win goes on through the bonus
// and raises Win last.
Routine Match3Runner::Finish() {
    isFinishing_ = true;
    co_await WaitForVerdict();
    if (!HasCompletedAllTargets() && !IsForceWin()) {
        Losing.Raise();
        co_return;
    }

    Winning.Raise();
    // Nothing after Winning happens until canApplyFinishPowerups_ is set, even if no bonus is to
    // be applied.
    co_await Until([this] { return canApplyFinishPowerups_; });
    CheckFinishPowerups();
    // ApplyFinishPowerups sets this flag before its first wait and clears it at its end, so every
    // way through that routine must reach the clearing line or the win never comes.
    co_await While([this] { return isApplyingFinishPowerups_; });
    if (!skipFinishPowerups_) {
        co_await WaitForIdle(kIdleBeforeWin);
    }
    ApplyingPowerupManager::RemoveAll();
    ApplyingPowerupManager::UnoccupyAllCells();
    Win.Raise();
}

void Match3Runner::CheckFinishPowerups() {
    if (applyHelperPowerups) {
        StartRoutine(ApplyFinishPowerups());
    }
}

Routine Match3Runner::ApplyFinishPowerups() {
    isApplyingFinishPowerups_ = true;
    ApplyingFinishPowerups.Raise();
    co_await WaitUnlessSkipped(finishPowerupDelay);
    co_await TurnMovesIntoPowerups();
    co_await FireAllPowerups();
    isApplyingFinishPowerups_ = false;
}

Routine Match3Runner::TurnMovesIntoPowerups() {
    CellList candidates = GetCellsForHelperPowerup();
    const Vector3 start = AtDepthOf(GridItemParent(), finishPowerupStartPosition->Position());
    // Lets the wait after the loop end at once if nothing was launched.
    float lastLandingTime = std::numeric_limits<float>::lowest();

    // Each flight costs one move. The loop also ends when the candidates run out, and moves left
    // over then stay in the counter.
    while (currentLimit_ > 0 && !candidates.empty()) {
        SetCurrentLimit(currentLimit_ - 1);
        const Ref<GridCell> cell = DrawCandidate(candidates);
        const float duration = FlightDuration(glm::distance(start, cell->Position()), finishPowerupSpeed);
        // Captures cell by value, because the flight outlives this turn of the loop.
        const auto create = [this, cell](Vector3 position) { return CreateFinishPowerup(*cell, position); };
        StartRoutine(
            AnimateFinishPowerup(start, create, {cell, duration, finishPowerupMoveCurve, finishPowerupScaleCurve}));
        lastLandingTime = Time::Now() + duration;
        co_await WaitUnlessSkipped(startPowerupInterval);
    }

    // A last flight launched at 10 s that takes 0.6 s lets this go on after 11.5 s, unless a skip
    // ends the wait early.
    co_await Until([&] { return skipFinishPowerups_ || Time::Now() > lastLandingTime + kPauseAfterLastLanding; });
    if (skipFinishPowerups_) {
        // Flights under way land in this frame.
        co_await NextFrame();
    }
}

IPowerupItem* Match3Runner::CreateFinishPowerup(const GridCell& cell, Vector3 position) {
    SceneObject& parent = GridItemParent();
    IPowerupItem* powerup = Random::Value() < kLineClearerShare
                                ? CreateHelperLineClearer(cell.Position(), parent.Rotation(), parent)
                                : CreateHelperFlyingClearer(position, parent.Rotation(), parent);
    if (powerup) {
        if (!skipFinishPowerups_) {
            powerup->OnCreatedFromMatch();
        }
        TrySpawnHelperPowerupParticle(*powerup);
    }
    return powerup;
}

// With a trail template, the trail makes the flight and the powerup is created only on landing;
// without one, the powerup is created at the start and flies itself. If createItem gives null,
// nothing lands in the cell.
Routine Match3Runner::AnimateFinishPowerup(Vector3 startPosition, PowerupFactory createItem, Flight flight) {
    const Ref<PooledParticleSystem> trailTemplate = FxManager::Provider().finishPowerupTrailParticleTemplate;
    if (!trailTemplate) {
        if (IPowerupItem* powerup = createItem(startPosition)) {
            co_await AnimateHelperPowerup(powerup, flight);
        }
        co_return;
    }

    const Ref<SceneObject> trail = trailTemplate->Create(startPosition).Object();
    co_await MoveAndScaleHelperPowerup(trail, flight);
    if (IPowerupItem* powerup = createItem(flight.cell->Position())) {
        Fx::Vibrate(FxManager::Provider().helperPowerupVibration);
        powerup->SetOnTop(true);
        LandHelperPowerup(UnmaskedPowerup(*powerup), *flight.cell, /*countsReplacedDot=*/false);
    }
    co_await Seconds(kParticleDisableWait);
    trail->SetActive(false);
}

/// In passes, because the cascades that powerups set off can make new ones.
Routine Match3Runner::FireAllPowerups() {
    // A pass that finds no powerup ends the routine. Once skipping is on, the current pass runs to
    // its end without firing pauses and no other follows.
    do {
        if (!skipFinishPowerups_) {
            co_await WaitForIdle(kIdleBeforeFiring);
        }
        CellList cells = Grid().Cells();
        std::erase_if(cells, [](const auto& cell) { return !TypeEnumUtilities::IsPowerup(cell->ItemType()); });
        if (cells.empty()) {
            co_return;
        }

        for (const auto& cell : cells) {
            // An earlier powerup of this pass may have emptied the cell since the list was made.
            if (cell->HasItem()) {
                co_await WaitUnlessSkipped(finishPowerupExplodeInterval);
                FireFinishPowerup(*cell);
            }
        }
    } while (!skipFinishPowerups_);
    co_await NextFrame();
}

void Match3Runner::FireFinishPowerup(const GridCell& cell) {
    // The cell can also change during the pause before this call. If it is now empty or holds
    // something other than a powerup, the cast gives null and nothing fires.
    auto* powerup = dynamic_cast<PowerupItem*>(cell.Item());
    if (powerup && skipFinishPowerups_) {
        ApplyingSkippedFinishPowerup.Raise(*powerup);
    } else if (powerup) {
        powerup->Apply();
    }
}

// The end is fixed on entry, and a skip that comes during the wait cuts it short.
Routine Match3Runner::WaitUnlessSkipped(float seconds) {
    const float end = Time::Now() + seconds;
    co_await Until([&] { return skipFinishPowerups_ || Time::Now() >= end; });
}
