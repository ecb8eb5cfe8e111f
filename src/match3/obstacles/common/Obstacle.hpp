#pragma once

#include "match3/engine/content/GridContent.hpp"

class Match3Runner;

namespace Gameplay {
struct Match;
}

/// The base of the items that stand in the player's way. A tap on one spends no move.
///
/// Damage comes as a direct hit (`ReceiveAttack`) or as a match nearby. Every obstacle on the board hears of every
/// match before its cells play (`OnMatching`); those that count each matched neighbour use a `CellMatchListener`
/// instead.
class Obstacle : public GridItem {
public:
    bool Click() override { return false; }

    /// The board that it stands on. Pools outlive boards, so this is never kept.
    Match3Runner& Runner() const;

    void HandleEnabled() override;
    void HandleDisabled() override;

protected:
    /// Called on a template: an instance that remembers nothing of its last use.
    template <class T>
    T& Spawn(Vector3 position, Quaternion rotation, SceneObject& parent) {
        T& instance = CreateAt<T>(position, rotation, parent);
        static_cast<Obstacle&>(instance).ForgetBoard();
        return instance;
    }

    virtual void ForgetBoard() { SetGridCell(nullptr); }
    virtual void OnMatching(const Gameplay::Match&) {}

    /// Whether a cell of the match lies beside an uncovered cell of the obstacle.
    virtual bool IsTouchedBy(const Gameplay::Match& match) const;
    bool IsCovered() const { return GridCell()->HasOverlay(); }
    bool IsSwapping() const;

    /// Goes back to the pool and frees its cells.
    void LeaveBoard();
    virtual void Vacate() { GridCell()->UnsetItem(); }

    /// The colour of the match's first piece; -1 when that is no plain piece.
    static Match3::ColorMask ColorOf(const Gameplay::Match& match);

private:
    void HearMatch(const Gameplay::Match& match);
};

/// The board that a cell belongs to.
Match3Runner& RunnerOf(const Match3::GridCell& cell);

/// Whether some cell of the match lies side by side with this one.
bool IsBeside(const Gameplay::Match& match, const Match3::GridCell& cell);
