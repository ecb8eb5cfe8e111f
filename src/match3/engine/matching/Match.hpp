#pragma once

#include "match3/engine/grid/GridCell.hpp"

#include <functional>

class IPowerupItem;

namespace Gameplay {

/// T and L shapes are treated alike everywhere.
enum class MatchTypeEnum { Horizontal = 0, Vertical = 1, TShaped = 2, LShaped = 3, Square = 4 };

enum class MatchStateEnum {
    None = 0,
    MatchingForTarget = 1,  ///< The pieces leave one by one, to fly to a goal.
    MatchingNotTarget = 2,  ///< The pieces shrink away together.
    Merging = 3,            ///< The pieces slide together into a powerup.
};

/// Pieces of one colour that clear together.
struct Match {
    // The lines that merge into powerups.
    static constexpr int kLineClearerLength = 4;
    static constexpr int kColorClearerLength = 5;

    /// A match starts to play. Its cells still hold their pieces.
    static inline StaticEvent<Match&> Matching;

    Match() = default;
    explicit Match(Match3::CellList cells, MatchTypeEnum type = MatchTypeEnum::Horizontal)
        : type(type), cells(std::move(cells)) {}

    void AddCell(Match3::GridCell& cell) { cells.emplace_back(cell); }
    void InvokeMatching() { Matching.Raise(*this); }
    int Size() const { return static_cast<int>(cells.size()); }

    MatchTypeEnum type = MatchTypeEnum::Horizontal;
    Match3::CellList cells;
    float startTime = Time::Now();
    MatchStateEnum state = MatchStateEnum::None;
    /// How many cells have been played so far.
    int matchedCount = 0;
    /// Where a merge ends.
    Ref<Match3::GridCell> PowerupCell;
    /// Set for a match that merges; takes the powerup's position, rotation and parent.
    std::function<IPowerupItem*(Vector3, Quaternion, SceneObject&)> CreatePowerup;
};

}  // namespace Gameplay
