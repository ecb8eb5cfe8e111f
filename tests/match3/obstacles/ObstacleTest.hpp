#pragma once

#include "match3/level/LevelTarget.hpp"
#include "support/BoardTest.hpp"

class ObstacleTest : public BoardTest {
protected:
    /// An attack that goes on for as long as the test likes.
    struct Attacker final : Referent, IGridAttacker {};

    /// The level's first goal, or a later one.
    LevelTarget& Goal(int index = 0) const {
        return *Runner().loadedLevel->levelData.targetDatas.at(index).levelTarget;
    }

    void HitTimes(int times, int x, int y) {
        for (int i = 0; i < times; ++i) {
            Hit(x, y);
        }
    }

    int CountCellsWith(UnderlayTypeEnum layer) const {
        return static_cast<int>(std::ranges::count_if(Runner().Grid().Cells(), [layer](const auto& cell) {
            return cell->HasUnderlay() && cell->Underlay()->Type() == layer;
        }));
    }

    /// Appends `letter` to `events` each time the event is raised.
    template <class... Args>
    void Record(Event<Args...>& event, char letter) {
        event.Add(recorder_, [this, letter] { events += letter; });
    }

    std::string events;

private:
    SubscriptionScope recorder_;
};
