#pragma once

#include "match3/engine/runner/Match3Runner.hpp"
#include "match3/obstacles/common/Obstacle.hpp"

/// An obstacle of the kind `T` that forms a group with those of its id that it is joined to side by side. Groups are
/// found once, when the board has created its contents, and keep their members after these are cleared.
template <class T>
class GroupedObstacle : public Obstacle {
public:
    using Members = std::vector<Ref<T>>;

    Event<T&, int> IdSet;

    int Id() const { return _id; }

    void SetGridCell(Match3::GridCell* cell) override {
        Obstacle::SetGridCell(cell);
        if (cell) {
            Runner().GridContentsCreated.Add(*this, &GroupedObstacle::OnGridContentsCreated);
        }
    }

protected:
    void SetId(int id) {
        _id = id;
        IdSet.Raise(static_cast<T&>(*this), id);
    }

    /// Itself included.
    const Members& Group() const { return group_; }

    /// Right, left, up, down.
    Members FindAdjacentMembers() const {
        Members members;
        for (const auto& cell : GridCell()->GetAdjacentGridCells()) {
            if (T* other = dynamic_cast<T*>(cell->Item()); other && other->Id() == _id) {
                members.emplace_back(other);
            }
        }
        return members;
    }

    virtual void OnGridContentsCreated() {
        if (group_.empty()) {
            Gather(group_);
            for (const Ref<T>& member : group_) {
                member->GroupedObstacle::group_ = group_;
            }
        }
    }

    void ForgetBoard() override {
        Obstacle::ForgetBoard();
        group_.clear();
    }

private:
    void Gather(Members& group) {
        if (Lists::AddUnique(group, static_cast<T*>(this))) {
            for (const Ref<T>& member : FindAdjacentMembers()) {
                member->Gather(group);
            }
        }
    }

    int _id = 0;
    Members group_;
};
