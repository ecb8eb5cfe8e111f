/*
 * Keeps one number that is both the counter on screen and the reward to pay. It begins at a start
 * value chosen from the level, grows by 1 for each exploded gem, and during the finish bonus grows
 * by the worth of each powerup, counted out by a routine. Apply and ApplyImmediate add that number
 * to the player's gems.
 */
#include "match3/level/LevelTarget_Gem.hpp"

#include "framework/routines/RoutineRunner.hpp"
#include "match3/engine/data/LevelData.hpp"
#include "match3/engine/effects/FxManager.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "match3/obstacles/SingleHitItems.hpp"
#include "match3/powerups/PowerupItem.hpp"
#include "platform/scene/Scenes.hpp"
#include "services/rewards/AddResourceHelper.hpp"

void LevelTarget_Gem::Initialize_Internal() {
    // Drops earlier subscriptions, so that initializing twice does not count each gem twice.
    CleanUp();
    GemGridItem::Exploded_Static.Add(*this, &LevelTarget_Gem::GemExplodedEventHandler);
    Match3Runner::ApplyingSkippedFinishPowerup.Add(*this, &LevelTarget_Gem::OnPowerupApplying);
    PowerupItem::Applying.Add(*this, &LevelTarget_Gem::OnPowerupApplying);

    runner = Scenes::Find<Match3Runner>();
    // Must be known before SetCurrentValue, which compares against it.
    startValue = StartValueOf(runner->loadedLevel->levelData);
    SetCurrentValue(startValue);
}

void LevelTarget_Gem::CleanUp() {
    GemGridItem::Exploded_Static.RemoveAll(*this);
    Match3Runner::ApplyingSkippedFinishPowerup.RemoveAll(*this);
    PowerupItem::Applying.RemoveAll(*this);
}

int LevelTarget_Gem::StartValueOf(const LevelData& level) const {
    // The gem palette takes precedence over the difficulty.
    if (level.palette == gemLevelPalette) {
        return startValueGem;
    }
    switch (level.difficulty) {
        case LevelData::DifficultyEnum::Normal:
            return startValueNormal;
        case LevelData::DifficultyEnum::Hard:
            return startValueHard;
        case LevelData::DifficultyEnum::SuperHard:
            return startValueSuperHard;
    }
    return 0;
}

void LevelTarget_Gem::SetCurrentValue(int value) {
    currentValue_ = value;
    // Written directly instead of through SetIsCompleted, which would raise Completed. With a
    // start value of 3, a value of 3 is incomplete and 4 is complete.
    isCompleted_ = value > startValue;
    Updated.Raise();
}

bool LevelTarget_Gem::SpawnFlyingTarget() const {
    return runner && !runner->SkipFinishPowerups();
}

void LevelTarget_Gem::GemExplodedEventHandler(GemGridItem& gem) {
    CountAt(gem.Object().Position());
}

void LevelTarget_Gem::OnPowerupApplying(PowerupItem& powerup) {
    const auto worth = std::ranges::find(itemTypeGemValues, powerup.Type(), &ItemTypeGemValue::itemType);
    // Powerups used in ordinary play earn nothing here, nor do types that have no entry in the
    // list.
    if (runner && runner->IsApplyingFinishPowerups() && worth != itemTypeGemValues.end()) {
        RoutineRunner::RunRoutine(CountOneByOne(runner, powerup.Object().Position(), worth->value));
    }
}

// The routine keeps its own reference to the board, and stops counting once that board is gone.
Routine LevelTarget_Gem::CountOneByOne(Ref<Match3Runner> board, Vector3 position, int gems) {
    for (int i = 0; i < gems && board; ++i) {
        CountAt(position);
        const float next = Time::Now() + flyingLevelTargetInterval;
        // Skipping the bonus ends the wait but not the loop, so the remaining gems are still
        // counted, just without the interval.
        co_await Until([&] { return !board || board->SkipFinishPowerups() || Time::Now() >= next; });
    }
}

void LevelTarget_Gem::ApplyImmediate(Vector3) {
    addResourceHelper->Add(ShopEnum::Gem, CurrentValue());
}

Routine LevelTarget_Gem::Apply(Vector3 position) {
    Fx::Play(applyAudio);
    co_await addResourceHelper->AddWithAnimation(ShopEnum::Gem, CurrentValue(), position);
}
