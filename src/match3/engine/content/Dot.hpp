#pragma once

#include "match3/engine/content/GridClickable.hpp"
#include "match3/engine/content/GridContent.hpp"

#include <optional>

/// The plain coloured piece.
class Dot : public GridItem, public IGridClickable<Dot>, public IGridAttackable {
public:
    Event<Dot&> ColorGroupSet;
    /// It leaves play: whether by merging into a powerup, and who hit it, if anyone.
    Event<Dot&, bool, IGridAttacker*> Cleared;
    /// Any piece leaves play, at this position.
    static inline StaticEvent<Dot&, Vector3> Cleared_Static;

    ItemTypeEnum Type() const final { return ItemTypeEnum::Dot; }
    int IdealAttackerCount() const final { return 1; }
    Match3::ColorMask ColorGroup() const { return colorGroup_; }

    Dot& Create(const ItemData& itemData, Vector3 position, Quaternion rotation, SceneObject& parent) override;
    /// A piece of the mask's first colour.
    Dot& Create(Match3::ColorMask colorGroup, Vector3 position, Quaternion rotation, SceneObject& parent);

    void ReceiveAttack(Match3::GridCell& cell, IGridAttacker& attacker) final;
    bool Click() final;

    // These three only report the piece as cleared. The caller takes it off the board.
    void Match(bool isMerge, std::optional<Vector3> position = std::nullopt);
    void OnUsedByStartOrMagicBookPowerup();
    void OnUsedByColorOtherCombo(IGridAttacker& combo);

private:
    void ReportCleared(bool isMerge, IGridAttacker* attacker, std::optional<Vector3> position = std::nullopt);

    Match3::ColorMask colorGroup_ = Match3::ColorUtility::NONE;
};

/// The piece of the help levels. All of them match each other and no other piece, and they make no powerups.
class HelpDot final : public Dot {
public:
    static constexpr Match3::ColorMask COLOR_GROUP = -2;

    HelpDot& Create(const ItemData& itemData, Vector3 position, Quaternion rotation, SceneObject& parent) override;
    HelpDot& Create(Vector3 position, Quaternion rotation, SceneObject& parent);
};
