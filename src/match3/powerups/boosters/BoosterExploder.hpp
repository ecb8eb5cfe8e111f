/*
 * Runs the common course of an aimed booster: show the cell screen, wait for its answer, let the
 * subclass strike, then report whether the booster was used.
 */
#pragma once

#include "match3/engine/grid/GridCell.hpp"
#include "match3/powerups/boosters/Booster.hpp"
#include "match3/powerups/boosters/BoosterExploderScreen.hpp"
#include "platform/scene/Scenes.hpp"

/// A booster that asks the player for a cell, and then strikes there.
template <class T>
class BoosterExploder : public Booster<T>, public IGridAttacker {
public:
    void HandleCreated() override {
        Booster<T>::HandleCreated();
        boosterExploderScreen = Scenes::Find<BoosterExploderScreen>();
    }

protected:
    virtual Routine Explode(Ref<Match3::GridCell> cell) = 0;

private:
    Routine Use_Internal(BoosterBase::Finished onFinished) final {
        // Shared with the callback, so the slot outlives whichever side ends first. An empty
        // optional means no answer yet; a null cell inside it means called off.
        const auto answer = std::make_shared<std::optional<Ref<Match3::GridCell>>>();
        boosterExploderScreen->Show(*this, [answer](Match3::GridCell* cell) { answer->emplace(cell); });
        co_await Until([answer] { return answer->has_value(); });

        const Ref<Match3::GridCell> cell = answer->value();
        if (cell) {
            co_await Explode(cell);
        }
        onFinished(/*used=*/cell != nullptr);
        AttackFinished.Raise(*this);
    }

    Ref<BoosterExploderScreen> boosterExploderScreen;
};
