#pragma once

#include "match3/engine/kinds/ContentKinds.hpp"
#include "match3/level/LevelTarget.hpp"

#include <optional>

class Match3Runner;

/// The goal of ridding the board of a floor layer. More of it can be spilled during play, so this counts what is left
/// instead of what was cleared, and is not complete while any more may come.
class FloorLayerTarget : public LevelTarget {
public:
    /// As last counted.
    int RemainingValue() const { return _remainingValue; }
    void UpdateRemainingValue();

    int CurrentValue() const final { return isCompleted_ ? TargetValue() : TargetValue() - _remainingValue; }
    std::string Label() const final { return std::to_string(isCompleted_ ? 1 : _remainingValue); }
    int Validate(int targetValue, const LevelData& levelData) const final;
    void CleanUp() final { subscriptions_.reset(); }

protected:
    /// `source` is the obstacle that spills the layer, over at most `cellsPerSource` cells.
    FloorLayerTarget(UnderlayTypeEnum layer, ItemTypeEnum source, int cellsPerSource)
        : layer_(layer), source_(source), cellsPerSource_(cellsPerSource) {}

    /// Calls `RecountOn` for the events that are the kind's own.
    virtual void Subscribe() = 0;
    /// Besides what the sources on the board will spill.
    virtual bool IsMoreComing() const = 0;

    template <class... Args>
    void RecountOn(Event<Args...>& event) {
        event.Add(*subscriptions_, [this] { UpdateRemainingValue(); });
    }

    Ref<Match3Runner> runner;

private:
    void Initialize_Internal() final;
    int CountSources() const;

    UnderlayTypeEnum layer_;
    ItemTypeEnum source_;
    int cellsPerSource_;
    int _remainingValue = 0;
    std::optional<SubscriptionScope> subscriptions_;
};

/// Also waits for the pots that spawners have yet to bring.
class LevelTarget_Honey final : public FloorLayerTarget {
public:
    LevelTarget_Honey();

private:
    void Subscribe() override;
    bool IsMoreComing() const override;
};

class LevelTarget_Ice final : public FloorLayerTarget {
public:
    LevelTarget_Ice();

private:
    void Subscribe() override;
    bool IsMoreComing() const override;
};
