/*
 * Plays the three aimed boosters, from the first movement of their graphics to the attacks on the
 * cells. Each Explode first stops what the last use may have left running, and ends by starting a
 * tail it does not wait for: the hammer's way back, the anvil's rest or the projectile's exit. The
 * hammer and the gun wait on flags that their clips set. The anvil and the gun share ReserveLine
 * and Travel.
 */
#include "match3/powerups/boosters/BoosterExploders.hpp"

#include "framework/routines/AnimationCurveRunner.hpp"
#include "match3/engine/effects/FxManager.hpp"
#include "match3/engine/grid/Grid.hpp"
#include "match3/powerups/CameraShakePresets.hpp"
#include "match3/powerups/ReservedCells.hpp"
#include "match3/presentation/graphics/FlyingItemShadowManager.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "platform/core/Time.hpp"
#include "platform/particles/ParticleSystem.hpp"

using Match3::GridCell;

namespace {

constexpr float kHammerHoldTime = 0.2f;
/// In cells above the top of the column.
constexpr float kAnvilDropHeight = 2.5f;
constexpr float kAnvilRestTime = 0.5f;
constexpr float kGunFuseTime = 0.07f;
constexpr float kGunReleaseDelay = 0.05f;
/// In cells beyond the end of the row.
constexpr float kGunExitDistance = 10;

/// Reserves the cells that share one coordinate with `through`, from the top or from the left.
void ReserveLine(ReservedCells& reserved, const GridCell& through, int Vector2Int::* coordinate) {
    // Passing x takes a column and y a row: through (3, 5), y picks the cells whose y is 5.
    // Callers rely on the order, as they place their graphics by the first cell.
    for (const Ref<GridCell>& cell : through.Grid().Cells()) {
        if (cell->Coordinates().*coordinate == through.Coordinates().*coordinate) {
            reserved.Add(*cell);
        }
    }
}

/// Moves an object straight to `goal`, beginning in this frame. `speed` is asked once a frame.
Routine Travel(Ref<SceneObject> object, Vector3 goal, std::function<float()> speed) {
    // Ends on exact equality, which works because MoveTowards stops at the goal instead of passing
    // it. The speed must not stay at 0, or the object never arrives.
    for (Vector3 position = object->Position(); position != goal;) {
        position = Math::MoveTowards(position, goal, speed() * Time::Delta());
        object->SetPosition(position);
        // Waited for after the last step too, so the next leg of a longer path begins in a new
        // frame and no frame moves the object twice.
        co_await NextFrame();
    }
}

}  // namespace

// --- The hammer ---

Routine BoosterCellExploder::Explode(Ref<GridCell> cell) {
    // Both may still be true from the last use, and would let the waits below pass before the
    // hammer has hit.
    graphicsAnimationHit = false;
    graphicsAnimationFinished = false;
    const Vector3 start = hammerStartTransform->Position();
    const Vector3 stop = cell->Position() + cellStopOffset;

    // The end of the last use's way back would hide this one in mid-swing.
    return_.Stop();
    graphics->SetPosition(start);
    SetShown(true);
    anim->SetTrigger("Move");
    co_await Carry(start, stop, prepareCurve, [this] { anim->SetTrigger("Hit"); });

    co_await Until([this] { return graphicsAnimationHit; });
    co_await Strike(cell);
    co_await Until([this] { return graphicsAnimationFinished; });
    // Not awaited, so the booster is finished while the hammer is still flying back. The handle
    // lets the next use stop it.
    return_ = Carry(stop, start, returnCurve, [this] { SetShown(false); });
}

Routine BoosterCellExploder::Strike(Ref<GridCell> cell) {
    // Lives until the hold at the end is over, not just until the attack.
    ReservedCells reserved(*this);
    reserved.Add(*cell);
    Fx::Play(FxManager::Provider().hammer_Hit);
    Fx::Vibrate(FxManager::Provider().cellExploderVibration);
    cell->ReceiveAttack(*this);
    CameraShakePresets::Instance().BombShake();
    ps->Object().SetPosition(cell->Position());
    ps->Play();
    co_await Seconds(kHammerHoldTime);
}

RoutineHandle BoosterCellExploder::Carry(Vector3 from, Vector3 to, const AnimationCurve& curve, Action finish) {
    // Holds copies of both ends, because it is called long after this method has returned.
    const auto place = [this, from, to](float share) { graphics->SetPosition(Math::Lerp(from, to, share)); };
    return DrelkAssets::Utilities::AnimationCurveRunner::Run(*this, curve, place, std::move(finish));
}

void BoosterCellExploder::SetShown(bool isShown) {
    graphics->SetActive(isShown);
    shadowManager->Activate(isShown);
}

// --- The anvil ---

void BoosterColumnExploder::HandleCreated() {
    BoosterExploder::HandleCreated();
    Deactive();
}

Routine BoosterColumnExploder::Explode(Ref<GridCell> cell) {
    // A switch-off still pending from the last drop would hide the anvil in mid-fall.
    delayedDeactive_.Stop();
    ReservedCells column(*this);
    ReserveLine(column, *cell, &Vector2Int::x);

    const FxProvider& fx = FxManager::Provider();
    const Grid& grid = cell->Grid();
    const Vector3 oneCellUp = grid.Up() * grid.CellSize().y;
    Deactive();
    graphics->SetPosition(column.Cells().front()->Position() + oneCellUp * kAnvilDropHeight);
    graphics->SetActive(true);
    Fx::Play(fx.anvil_Start);
    anim->Play();
    // Set to zero once for the whole drop and not for each cell, so the anvil keeps gathering
    // speed along the curve from cell to cell.
    fallTime_ = 0;

    for (const Ref<GridCell>& next : column.Cells()) {
        co_await FallTo(next->Position());
        // Asked before the attack, which may change what the cell holds.
        if (next->ItemType() == ItemTypeEnum::Dot) {
            Fx::Play(fx.anvil_Hit);
        }
        next->ReceiveAttack(*this);
        Fx::Vibrate(fx.rowOrColumnExploderVibration);
    }
    // The cells are given back before the last stretch, so the board need not wait for the anvil
    // to come to rest.
    column.ReleaseAll();

    // Halves are rounded up: a height of 9 gives row 5, a height of 8 gives row 4. The resting
    // place is counted down from there.
    const int middleRow = Math::CeilToInt(grid.Height() * 0.5);
    co_await FallTo(grid.GetPosition(cell->Coordinates().x, middleRow) - oneCellUp * finalPositionY);
    Fx::Play(fx.anvil_Buttom);
    CameraShakePresets::Instance().AnvilShake();
    delayedDeactive_ = RunAfter(kAnvilRestTime, [this] { Deactive(); });
}

Routine BoosterColumnExploder::FallTo(Vector3 position) {
    return Travel(graphics, position, [this] {
        // Travel asks for the speed once a frame, so this clock advances by just one frame's time
        // per step.
        fallTime_ += Time::Delta();
        return speedCurve.Evaluate(fallTime_);
    });
}

// --- The gun ---

void BoosterRowExploder::HandleCreated() {
    BoosterExploder::HandleCreated();
    Hide();
}

Routine BoosterRowExploder::Explode(Ref<GridCell> cell) {
    // The last shot may still be on its way out, and the revolver's clip only starts when it is switched on.
    exit_.Stop();
    Hide();
    // Shared with the delayed releases below. The last one comes 0.05 seconds after the last hit,
    // when this routine may already have ended.
    const auto row = std::make_shared<ReservedCells>(*this);
    ReserveLine(*row, *cell, &Vector2Int::y);

    const Grid& grid = cell->Grid();
    const Vector3 oneCellRight = grid.Right() * grid.CellSize().x;
    // Cleared before the revolver is switched on, since that starts the clip that sets it.
    graphicsAnimationFinished = false;
    revolver->SetPosition(row->Cells().front()->Position() - oneCellRight);
    projectile->SetPosition(revolver->Position());
    revolver->SetActive(true);
    co_await Until([this] { return graphicsAnimationFinished; });

    Fx::Play(FxManager::Provider().gun_Shoot);
    co_await Seconds(kGunFuseTime);
    projectile->SetActive(true);
    CameraShakePresets::Instance().AnvilShake();

    // Walks a copy of the list, because the delayed releases work on the row while this loop is
    // still flying from cell to cell.
    for (const Ref<GridCell>& next : Match3::CellList(row->Cells())) {
        co_await FlyTo(next->Position());
        next->ReceiveAttack(*this);
        Fx::Vibrate(FxManager::Provider().rowOrColumnExploderVibration);
        RunAfter(kGunReleaseDelay, [row, next] { row->Release(*next); });
    }
    exit_ = StartRoutine(Exit(projectile->Position() + oneCellRight * kGunExitDistance));
}

Routine BoosterRowExploder::FlyTo(Vector3 position) {
    return Travel(projectile, position, [this] { return speed; });
}

Routine BoosterRowExploder::Exit(Vector3 position) {
    // The revolver stays in view until the projectile is gone, as both are hidden together here.
    co_await FlyTo(position);
    Hide();
}

void BoosterRowExploder::Hide() {
    revolver->SetActive(false);
    projectile->SetActive(false);
}
