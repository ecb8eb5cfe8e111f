#pragma once

#include "match3/engine/content/GridClickable.hpp"
#include "match3/obstacles/common/Obstacle.hpp"
#include "platform/core/AnimationCurve.hpp"

class CauldronGraphic;
class Dot;
class PooledParticleSystem;

/// Brews at every third hit, and throws purple pieces onto the board. It is never cleared; once the level's cauldrons
/// have thrown as many pieces as the level needs, they all stop.
class Cauldron final : public Obstacle, public IGridAttackable, public IGridClickable<Cauldron> {
public:
    static constexpr Match3::ColorMask COLOR_GROUP_TO_SPAWN = Match3::ColorUtility::PURPLE;
    static constexpr int STATE_COUNT = 3;
    static constexpr int COUNT_TO_SPAWN = 3;

    /// Where the pieces appear, in the cauldron's own space.
    Vector3 spawnPosition;
    float dotSpawnInterval = 0;
    float dotMoveDuration = 0;
    AnimationCurve dotMoveCurve;
    AnimationCurve dotScaleCurve;
    Ref<PooledParticleSystem> dotTrail;

    static inline StaticEvent<> SpawnedEnough;
    /// At creation too.
    Event<Cauldron&, int> StateChanged;
    /// A hit that does not make it brew.
    Event<> Hit;

    /// Makes the shared counts follow scene loads. Call it once a run.
    static void Initialize();
    static int TotalSpawnedCount() { return *totalSpawnedCount_; }
    static bool HasSpawnedEnough() { return *hasSpawnedEnough_; }

    int CurrentState() const { return _currentState; }

    ItemTypeEnum Type() const override { return ItemTypeEnum::Cauldron; }
    int IdealAttackerCount() const override;
    Cauldron& Create(const ItemData&, Vector3 position, Quaternion rotation, SceneObject& parent) override;
    void SetGridCell(Match3::GridCell* cell) override;
    void ReceiveAttack(Match3::GridCell&, IGridAttacker&) override { TryStartSpawnDots(); }
    bool Click() override;

private:
    static void ResetStaticFields();
    static void OnSceneLoaded() { ResetStaticFields(); }
    static void OnSceneUnloaded() { *targetSpawnCount_ = -1; }

    void OnGridContentsCreated();
    void OnMatching(const Gameplay::Match& match) override;
    void SetCurrentState(int state);
    void TryStartSpawnDots();
    void SpawnDots() { StartRoutine(ThrowDots()); }
    Routine ThrowDots();
    Routine ThrowDot(Ref<Match3::GridCell> target, float delay);
    Routine FlyDot(Ref<Dot> dot, Ref<Match3::GridCell> target);

    static inline RunState<int> totalSpawnedCount_;
    static inline RunState<int> targetSpawnCount_;
    static inline RunState<bool> hasSpawnedEnough_;

    int _currentState = 0;
    Ref<CauldronGraphic> graphic;
};
