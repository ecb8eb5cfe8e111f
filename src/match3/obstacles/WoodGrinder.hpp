#pragma once

#include "match3/obstacles/common/MultiCellObstacle.hpp"

/// Feeds on a log that fills the empty cells in front of it. Every hit grinds one cell of the log away, from its far
/// end, and the grinder leaves with the last.
class WoodGrinder final : public MultiCellObstacle, public IGridAttackable {
public:
    /// Cells a second.
    float speed = 2;

    Event<WoodGrinder&> QuadDirectionSet;
    Event<WoodGrinder&> LengthChanged;
    Event<WoodGrinder&> IsUpdatingLengthChanged;
    // After it has hidden and left its cell.
    Event<WoodGrinder&> Cleared;
    static inline StaticEvent<WoodGrinder&> Cleared_Static;

    QuadDirectionEnum QuadDirection() const { return _quadDirection; }
    /// The log as it is shown, in cells. It follows the hits at `speed`.
    float Length() const { return _length; }
    int RoundedLength() const { return Math::RoundToInt(_length); }
    bool IsUpdatingLength() const { return _isUpdatingLength; }

    ItemTypeEnum Type() const override { return ItemTypeEnum::WoodGrinder; }
    int IdealAttackerCount() const override { return RoundedLength(); }
    WoodGrinder& Create(const ItemData& itemData, Vector3 position, Quaternion rotation, SceneObject& parent) override;
    void ReceiveAttack(Match3::GridCell&, IGridAttacker& attacker) override;

private:
    void OnPlaced() override;
    void OnMatching(const Gameplay::Match& match) override;
    void InitializeLength();
    void Shorten();
    void UpdateLength();
    Routine Grind();
    void ReleaseCellsBeyondLog();
    void SetLength(float length);
    void SetIsUpdatingLength(bool isUpdating);

    QuadDirectionEnum _quadDirection = QuadDirectionEnum::Up;
    int targetLength = 0;
    float _length = 0;
    bool _isUpdatingLength = false;
};
