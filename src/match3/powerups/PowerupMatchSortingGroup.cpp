/*
 * Gathers the pieces of a merging match under one object and gives each a sorting group for its
 * depth. Every frame it asks the runner whether a cell is still matching. Once none is, it returns
 * the pieces and switches itself off.
 */
#include "match3/powerups/PowerupMatchSortingGroup.hpp"

#include "match3/engine/runner/Match3Runner.hpp"
#include "platform/core/Log.hpp"
#include "platform/render/Sorting.hpp"
#include "platform/scene/Scenes.hpp"

PowerupMatchSortingGroup& PowerupMatchSortingGroup::Create(const Gameplay::Match& match) {
    auto& group = Get<PowerupMatchSortingGroup>();
    group.SetData(match);
    return group;
}

void PowerupMatchSortingGroup::SetData(const Gameplay::Match& match) {
    if (!match.PowerupCell) {
        // With no cells recorded, the next frame finds nothing to wait for and deactivates the
        // instance.
        return;
    }
    if (!runner_) {
        runner_ = Scenes::Find<Match3Runner>();
    }
    cells_ = match.cells;
    for (const Ref<Match3::GridCell>& cell : cells_) {
        if (!cell->HasItem()) {
            Log::Write(LogLevel::Exception, fmt::format("Cell {} of a merging match has no item", *cell));
            continue;
        }
        // Steps across plus steps down, negated: the powerup's own cell gets 0, a cell two columns
        // away -2.
        const Vector2Int distance = glm::abs(cell->Coordinates() - match.PowerupCell->Coordinates());
        Adopt(cell->Item()->GetSceneObject(), -(distance.x + distance.y));
    }
}

void PowerupMatchSortingGroup::Adopt(SceneObject& item, int sortingOrder) {
    item.SetParent(Object());
    auto& group = item.Add<SortingGroup>();
    group.sortingOrder = sortingOrder;
    sortingGroups.emplace_back(group);
}

void PowerupMatchSortingGroup::HandleFrame() {
    if (std::ranges::any_of(cells_, [this](const auto& cell) { return cell && runner_->IsCellMatching(*cell); })) {
        return;
    }
    for (const Ref<SortingGroup>& group : std::exchange(sortingGroups, {})) {
        if (!group) {
            continue;
        }
        // Pieces that have been given another parent meanwhile are left there. The others must be
        // detached before this object is deactivated, or they would vanish with it.
        if (group->Object().Parent() == &Object()) {
            group->Object().SetParent(nullptr);
        }
        group->Destroy();
    }
    cells_.clear();
    Object().SetActive(false);
}
