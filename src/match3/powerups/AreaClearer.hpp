#pragma once

#include "match3/powerups/PowerupItem.hpp"
#include "platform/core/AnimationCurve.hpp"

/// The bomb, made from a T or an L. Its blast grows over the five by five cells around it.
class AreaClearer final : public PowerupItem {
public:
    /// Half the side of the square.
    static constexpr int range = 2;

    /// The blast begins.
    static inline StaticEvent<AreaClearer&> ApplyingStatic;

    /// From reserving the square to the blast.
    float delay = 0;
    float unoccupyDelay = 0;
    /// The share of the full radius over seconds. Its last key ends the blast.
    AnimationCurve explosionRangeCurve;

    ItemTypeEnum Type() const override { return ItemTypeEnum::AreaClearer; }
    float UnoccupyDelay() const { return unoccupyDelay; }

    AreaClearer& Create(const ItemData& data, Vector3 position, Quaternion rotation, SceneObject& parent) override;

private:
    void Apply_Internal() override { StartRoutine(Blast(GridCell())); }
    Routine Blast(Ref<Match3::GridCell> centre);
    void PlayEffects();
    void Hit(const Match3::CellList& cells);
};
