#pragma once

#include "match3/engine/kinds/ColorUtility.hpp"
#include "match3/powerups/flying/FlyingClearerTarget.hpp"

class FlyingClearer;
class Match3Runner;

/// Spreads the flying clearers of one board over its targets: good ones, which help a goal, while any has room, and
/// otherwise any piece. It sits beside its board's runner, and searches that board only when somebody asks. A scene may
/// hold two boards for a moment, as when one task follows another, so each clearer asks the manager of its own board.
class FlyingClearerTargetManager final : public Component {
public:
    using Target = std::shared_ptr<FlyingClearerTarget>;
    using ColorList = std::vector<Match3::ColorMask>;

    /// One set of targets, and the clearers that are on their way to each.
    class DataWrapper {
    public:
        using Predicate = std::function<bool(const FlyingClearerTarget&)>;

        const std::vector<Target>& Targets() const { return targets; }
        void AddTarget(const Target& target);
        /// Their clearers lose their assignments.
        std::vector<Target> RemoveTargets(const Predicate& predicate);
        bool TargetExists(const Predicate& predicate) const;

        int GetAttackerCount(const FlyingClearerTarget& target) const;
        /// How many more clearers it is worth.
        int GetCapacity(const FlyingClearerTarget& target) const;
        bool HasTargetWithCapacity() const;

        /// Null without an assignment.
        Target TryGetTarget(const FlyingClearer& clearer) const;
        void SetAttackerTarget(FlyingClearer& clearer, const Target& target);
        void UnsetAttackerTarget(const FlyingClearer& clearer);
        /// Assigns the clearer to any target with room or, failing that and if allowed, to any at all.
        Target SelectTarget(FlyingClearer& clearer, bool allowOvercrowding);

    private:
        struct Assignment {
            Ref<FlyingClearer> clearer;
            Target target;
        };

        std::vector<Target> targets;
        std::vector<Assignment> assignments_;
    };

    float addNewTargetsMinInterval = 0.1f;

    /// Null while there is nothing to fly to.
    static Target GetTarget(FlyingClearer& clearer) { return Of(clearer).Assign(clearer); }
    static void UnsetTarget(const FlyingClearer& clearer);
    /// Whether some target that helps a goal has room.
    bool HasGoodTarget();

    /// The colours that a goal or a curtain still waits for.
    static ColorList GetTargetColors(const Match3Runner& runner);

    void HandleCreated() override;

private:
    static FlyingClearerTargetManager& Of(const FlyingClearer& clearer);

    Target Assign(FlyingClearer& clearer);
    void ClearInvalidTargets();
    void MoveTargetsThatTurnedBad();
    void AddNewTargets();
    /// `dwarf` is the topmost one seen so far in the cell's column.
    void ExamineCell(Match3::GridCell& cell, const ColorList& targetColors, IGridItem*& dwarf);
    void ExamineItem(Match3::GridCell& cell, const ColorList& targetColors, IGridItem* dwarf);

    DataWrapper data;
    DataWrapper badData;
    Ref<Match3Runner> runner;
    bool isClearingInvalidTargets = false;
    float lastAddNewTargetsTime = 0;
};
