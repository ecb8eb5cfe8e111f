#pragma once

#include "match3/powerups/ColorTargets.hpp"
#include "match3/powerups/PowerupItem.hpp"

class ElectricityController;
class PooledParticleSystem;

/// The orb, made from five in a line. It shoots an arc at every piece of one colour, and clears them as one match.
class ColorClearer final : public PowerupItem, public IColorAttacker {
public:
    using ColorMask = Match3::ColorMask;
    /// One number for each colour index.
    using ColorTable = std::array<int, Match3::ColorUtility::kColorCount>;

    /// Seconds between two arcs.
    float interval = 0.1f;
    /// From the last arc to the clearing.
    float delay = 1;
    float unoccupyDelay = 0.1f;

    /// The board takes no input meanwhile.
    static bool IsAnyApplying() { return *applyingCount > 0; }

    ItemTypeEnum Type() const override { return ItemTypeEnum::ColorClearer; }
    float Interval() const { return interval; }
    float Delay() const { return delay; }

    ColorClearer& Create(const ItemData& data, Vector3 position, Quaternion rotation, SceneObject& parent) override;

    /// Only while there is a piece on the board.
    bool CanApply() const override;
    bool CanSwapWithNonBlockItem(const IGridItem* item) const override;

    /// The colour of the piece that it was swapped with, else the most common one that no other clearer is after.
    ColorMask GetTargetColorGroup(const Match3::GridCell& originGridCell) const;

    // --- Shared with the combos ---

    /// Counts the uncovered pieces.
    static ColorTable GetColorIndexCounts(const Match3Runner& runner);
    /// The most common first.
    static ColorTable GetColorIndexesByCount(const Match3Runner& runner);
    static ColorMask GetMostCommonColorGroup(const Match3Runner& runner);

    /// Null when the effects table has no arc.
    static ElectricityController* CreateToTargetElectricArc(SceneObject& from, SceneObject& to, int colorID);
    /// Shoots an arc at a cell. From its arrival the cell's item jiggles, until `spell` is gone.
    static void Electrify(SceneObject& from, Match3::GridCell& cell, ColorMask color, Ref<Referent> spell);
    static Routine JiggleTarget(Ref<IGridItem> target, float delay, std::function<bool()> condition,
                                ColorMask colorGroup);

    // A tinted copy of an effect, if there is such an effect: at an object, or under it.
    static Ref<PooledParticleSystem> SpawnTintedAt(const Ref<PooledParticleSystem>& effect, const SceneObject& place,
                                                   ColorMask color);
    static Ref<PooledParticleSystem> SpawnTintedOn(const Ref<PooledParticleSystem>& effect, SceneObject& parent,
                                                   ColorMask color);

    void HandleDisabled() override;

private:
    void SetIsApplying(bool isApplying) override;
    void Apply_Internal() override { StartRoutine(Attack(GridCell())); }
    Routine Attack(Ref<Match3::GridCell> origin);
    Routine Shoot(Ref<Match3::GridCell> cell, ColorMask color, Ref<Referent> spell);
    void ClearAsMatch(Match3::GridCell& origin, const Match3::CellList& targets, ColorMask color);

    static inline RunState<int> applyingCount;
    /// How many clearers are after each colour.
    static inline RunState<std::map<ColorMask, int>> colorGroupUsageCount;
};
