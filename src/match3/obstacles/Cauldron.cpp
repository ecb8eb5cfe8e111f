/*
 * Drives an obstacle that counts hits and, at every third, throws purple pieces into cells of the
 * board. A match, an attack or the end of the graphic's animation leads through TryStartSpawnDots
 * and SpawnDots to ThrowDots, which picks the targets and starts one ThrowDot routine per piece.
 * The thrown count, the target count and the finished flag are static, so all cauldrons share them
 * and stop together. The target is worked out once the grid's contents exist.
 */
#include "match3/obstacles/Cauldron.hpp"

#include "framework/helpers/MaskInteractionSetter.hpp"
#include "framework/pools/PooledParticleSystem.hpp"
#include "framework/routines/OverTime.hpp"
#include "match3/engine/content/Dot.hpp"
#include "match3/engine/content/GridContentProvider.hpp"
#include "match3/engine/data/LevelData.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "match3/level/LevelTarget_Dot.hpp"
#include "match3/obstacles/Curtain.hpp"
#include "match3/powerups/ReservedCells.hpp"
#include "match3/presentation/obstacles/CauldronGraphic.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/ScopeExit.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/scene/Scenes.hpp"

namespace {

constexpr Match3::ColorMask kBrewedColor = Cauldron::COLOR_GROUP_TO_SPAWN;
constexpr int kAttackersWanted = 10;

// The point that bends a throw: this far along the way, and this many cells above it.
constexpr float kBendAlong = 0.75f;
constexpr float kBendHeight = 5;

// Takes the first goal for this colour and ignores later ones; without such a goal the result is
// 0.
int PiecesWantedByGoal(const LevelData& level) {
    for (const LevelTargetData& data : level.targetDatas) {
        if (const auto* goal = data.levelTarget.As<LevelTarget_Dot>(); goal && goal->ColorGroup() == kBrewedColor) {
            return data.targetValue;
        }
    }
    return 0;
}

// Adds up the counts of the purple curtains; those of other colours add nothing.
int PiecesWantedByCurtains(const Grid& grid) {
    int count = 0;
    for (const Curtain* curtain : grid.overlayParent->FindAllInChildren<Curtain>()) {
        count += curtain->ColorGroup() == kBrewedColor ? curtain->Count() : 0;
    }
    return count;
}

/// A swap or a merge may yet put something into its cell that must not be replaced, so those cells are left alone.
Match3::CellList FindCandidateCells(const Match3Runner& runner) {
    Match3::CellList cells = runner.Grid().Cells();
    std::erase_if(cells, [&](const Ref<Match3::GridCell>& cell) {
        // Empty cells and pieces of another colour qualify. A purple piece would gain nothing by
        // being replaced, and items that are not pieces must stay.
        const Dot* dot = cell->ItemAsDot();
        const bool isReplaceable = dot ? dot->ColorGroup() != kBrewedColor : !cell->HasItem();
        return !isReplaceable || runner.IsCellReceivingGravity(*cell) || runner.IsCellOccupiedByComboOrPowerup(*cell) ||
               runner.IsCellSwapping(*cell) || runner.IsCellMatching(*cell);
    });
    return cells;
}

}  // namespace

void Cauldron::Initialize() {
    ResetStaticFields();
    Scenes::Loaded.AddStatic(&OnSceneLoaded);
    Scenes::Unloaded.AddStatic(&OnSceneUnloaded);
}

void Cauldron::ResetStaticFields() {
    *totalSpawnedCount_ = 0;
    *hasSpawnedEnough_ = false;
}

// Drops to 0 once enough has been thrown, as further hits have no effect.
int Cauldron::IdealAttackerCount() const {
    return HasSpawnedEnough() ? 0 : kAttackersWanted;
}

Cauldron& Cauldron::Create(const ItemData&, Vector3 position, Quaternion rotation, SceneObject& parent) {
    auto& cauldron = Spawn<Cauldron>(position, rotation, parent);
    cauldron.graphic = cauldron.Object().FindInChildren<CauldronGraphic>();
    cauldron.SetCurrentState(0);
    return cauldron;
}

void Cauldron::SetGridCell(Match3::GridCell* cell) {
    Obstacle::SetGridCell(cell);
    if (cell) {
        Runner().GridContentsCreated.Add(*this, &Cauldron::OnGridContentsCreated);
    }
}

bool Cauldron::Click() {
    Clicked.Raise(*this);
    return false;
}

void Cauldron::OnGridContentsCreated() {
    // The help levels play several boards in one scene.
    ResetStaticFields();
    // The target is the larger of the two needs, not their sum: a goal of 20 and curtains of 12
    // give 20. Every cauldron does this on the same event and comes to the same result.
    const Match3Runner& runner = Runner();
    *targetSpawnCount_ =
        std::max(PiecesWantedByGoal(runner.loadedLevel->levelData), PiecesWantedByCurtains(runner.Grid()));
}

void Cauldron::OnMatching(const Gameplay::Match& match) {
    if (IsTouchedBy(match)) {
        TryStartSpawnDots();
    }
}

void Cauldron::SetCurrentState(int state) {
    _currentState = state;
    StateChanged.Raise(*this, state);
}

void Cauldron::TryStartSpawnDots() {
    if (HasSpawnedEnough()) {
        return;
    }
    // Runs 0, 1, 2 and back to 0. From 0, the first two hits give 1 and 2 and raise Hit; the third
    // wraps to 0 and brews.
    SetCurrentState((_currentState + 1) % STATE_COUNT);
    if (_currentState != 0) {
        Hit.Raise();
    } else if (graphic) {
        // The graphic calls back when the pieces are to leave; without a graphic they leave at
        // once.
        graphic->AnimateSpawn([this] { SpawnDots(); });
    } else {
        SpawnDots();
    }
}

Routine Cauldron::ThrowDots() {
    Match3::CellList candidates;
    for (int i = 0; i < COUNT_TO_SPAWN; ++i) {
        // Refilled only when used up, so the pieces of one brew get different cells as long as
        // there are enough. If no cell qualifies, the routine waits until one does.
        if (candidates.empty()) {
            co_await While([&] { return (candidates = FindCandidateCells(Runner())).empty(); });
        }
        // Asked for each piece, since another cauldron may have thrown the last one needed during
        // the wait above.
        if (HasSpawnedEnough()) {
            co_return;
        }

        const Ref<Match3::GridCell> target = Random::Pick(candidates);
        Lists::Remove(candidates, target);
        // The loop does not wait between pieces; the growing delay spaces them. An interval of 0.2
        // gives 0, 0.2 and 0.4 seconds.
        StartRoutine(ThrowDot(target, dotSpawnInterval * static_cast<float>(i)));

        // Counted when the throw is started, not when it lands, so pieces in the air are included.
        // With 9 of 10 thrown, a new brew throws one piece, raises SpawnedEnough and drops the
        // other two.
        if (++*totalSpawnedCount_ >= *targetSpawnCount_) {
            *hasSpawnedEnough_ = true;
            SpawnedEnough.Raise();
            co_return;
        }
    }
}

Routine Cauldron::ThrowDot(Ref<Match3::GridCell> target, float delay) {
    // Made before the first wait and held until the routine ends, so the cell stays reserved
    // through both the delay and the flight.
    ReservedCells reserved(*this);
    reserved.Add(*target);
    if (delay >= 0) {
        co_await Seconds(delay);
    }

    Dot& dotTemplate = *Ref<Dot>(Runner().GridContentProvider().TryGetItemTemplate<Dot>());
    const Vector3 start = Object().TransformPoint(spawnPosition);
    const Ref<Dot> dot = dotTemplate.Create(kBrewedColor, start, Object().Rotation(), *Object().Parent());
    const Ref<PooledParticleSystem> trail = dotTrail->Create_Parented(dot->Object());
    dot->SetOnTop(true);
    co_await FlyDot(dot, target);

    // The cell takes the new piece only on landing; until then the old one stays in view. An empty
    // cell gives null back.
    if (IGridItem* replaced = target->SetItem(*dot)) {
        replaced->GetSceneObject().SetActive(false);
    }
    // Taken off the piece first, so that the trail no longer moves with it.
    trail->Object().SetParent(nullptr);
    trail->MyParticleSystem().Stop();
    dot->SetOnTop(false);
    // The landed piece may complete a match, and no swap is there to start the check.
    Runner().TryAddCheckForMatchesGridCell(*target);
}

Routine Cauldron::FlyDot(Ref<Dot> dot, Ref<Match3::GridCell> target) {
    // The board's masks would cut it off where its arc rises above the columns.
    const Ref<MaskInteractionSetter> masking = dot->Object().FindInChildren<MaskInteractionSetter>();
    // The usual setting is read here, before it is changed below, and is put back even if the
    // routine is destroyed in mid-flight.
    const ScopeExit maskAgain([masking, usual = masking ? masking->MaskInteraction() : MaskInteraction::None] {
        if (masking) {
            masking->SetMaskInteraction(usual);
        }
    });
    if (masking) {
        masking->SetMaskInteraction(MaskInteraction::None);
    }

    const Grid& grid = target->Grid();
    const Vector3 start = dot->Object().Position();
    // For a level throw over 4 cells, the bend lies 3 cells along and 5 cells up.
    const Vector3 bend =
        Math::Lerp(start, target->Position(), kBendAlong) + grid.Up() * grid.CellSize().y * kBendHeight;
    co_await OverTime(dotMoveDuration, [=, this](float time) {
        const float way = dotMoveCurve.Evaluate(time);
        // A quadratic Bezier curve from three blends. Halfway it weighs start, bend and target by
        // 0.25, 0.5 and 0.25, so a level throw is then 2.5 cells up. The target's position is read
        // at each step, but the bend stays fixed.
        dot->Object().SetPosition(
            Math::Lerp(Math::Lerp(start, bend, way), Math::Lerp(bend, target->Position(), way), way));
        dot->Object().SetLocalScale(dotScaleCurve.Evaluate(time));
    });
}
