#pragma once

#include "framework/pools/PooledComponent.hpp"
#include "match3/engine/matching/Match.hpp"

class Match3Runner;
class SortingGroup;

/// Keeps merging pieces in a readable order: the nearer to the cell of the new powerup, the further in front.
class PowerupMatchSortingGroup final : public PooledComponent {
public:
    /// Called on the template. The instance lets go by itself when the match is over.
    PowerupMatchSortingGroup& Create(const Gameplay::Match& match);
    void SetData(const Gameplay::Match& match);

    void HandleFrame() override;

private:
    void Adopt(SceneObject& item, int sortingOrder);

    Ref<Match3Runner> runner_;
    Match3::CellList cells_;
    /// One on each adopted item.
    std::vector<Ref<SortingGroup>> sortingGroups;
};
