#pragma once

#include "match3/obstacles/common/CountedObstacle.hpp"
#include "platform/core/AnimationCurve.hpp"

class FloorSpill;
class Honey;

/// Falls and swaps like a piece. When it breaks, it spills honey over the three by three cells around it.
class HoneyPot final : public CountedObstacle<HoneyPot> {
public:
    static constexpr int MAX_COUNT = 2;
    /// The most honey that one pot spills.
    static constexpr int HONEY_TARGET_COUNT = 9;

    Ref<Honey> honeyTemplate;
    AnimationCurve honeyMoveCurve;
    float honeyMoveDuration = 0;

    // Its honey is in flight by then.
    Event<HoneyPot&> Cleared;
    static inline StaticEvent<HoneyPot&> Cleared_Static;
    /// One pot's honey has been laid.
    static inline StaticEvent<> MovingHoneyFinished;

    static void Initialize() { *movingHoneyCount = 0; }
    static bool IsMovingHoney() { return *movingHoneyCount > 0; }

    ItemTypeEnum Type() const override { return ItemTypeEnum::HoneyPot; }
    HoneyPot& Create(const ItemData&, Vector3 position, Quaternion rotation, SceneObject& parent) override;
    void ReceiveAttack(Match3::GridCell&, IGridAttacker&) override { Explode(); }

private:
    static Routine MoveHoneys(FloorSpill spill);

    void OnMatching(const Gameplay::Match& match) override;
    void Explode();
    FloorSpill SpillAround(const Match3::GridCell& cell) const;

    static inline RunState<int> movingHoneyCount;
};
