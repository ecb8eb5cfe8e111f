#pragma once

#include "match3/obstacles/common/CountedObstacle.hpp"
#include "match3/obstacles/common/MultiCellObstacle.hpp"
#include "platform/core/AnimationCurve.hpp"

class FloorSpill;
class Ice;

/// When it breaks, it freezes the four by four cells around it.
class IceSculpture final : public CountedObstacle<IceSculpture, LargeObstacle> {
public:
    static constexpr int MAX_COUNT = 5;
    /// The layers of the ice that it leaves.
    static constexpr int ICE_COUNT = 2;
    /// The most cells that one sculpture freezes.
    static constexpr int ICE_TARGET_COUNT = 16;

    Ref<Ice> iceTemplate;
    AnimationCurve iceMoveCurve;
    float iceMoveDuration = 0;

    // Its ice is in flight by then.
    Event<IceSculpture&> Cleared;
    static inline StaticEvent<IceSculpture&> Cleared_Static;
    /// One sculpture's ice has been laid.
    static inline StaticEvent<> MovingIceFinished;

    static void Initialize() { *movingIceCount = 0; }
    static bool IsMovingIce() { return *movingIceCount > 0; }

    ItemTypeEnum Type() const override { return ItemTypeEnum::IceSculpture; }
    IceSculpture& Create(const ItemData&, Vector3 position, Quaternion rotation, SceneObject& parent) override;
    void ReceiveAttack(Match3::GridCell&, IGridAttacker& attacker) override;

private:
    static Routine MoveIces(FloorSpill spill);

    void OnMatching(const Gameplay::Match& match) override;
    void Explode();
    FloorSpill Freeze() const;

    static inline RunState<int> movingIceCount;
};
