#pragma once

#include "platform/core/Event.hpp"
#include "platform/core/Math.hpp"
#include "platform/scene/Assets.hpp"

#include <string>

class FlyingLevelTarget;
class Sprite;
struct LevelData;

/// A goal of a level. One asset serves every level with that goal, and holds the progress of the level being played.
///
/// By default a goal counts things up to its target: a kind subscribes to what it counts in `Initialize_Internal`,
/// calls `Count` or `CountAt` for each one, and unsubscribes in `CleanUp`.
class LevelTarget : public Asset {
public:
    Ref<Sprite> icon;

    Event<> Updated;
    /// Raised once, when the goal is reached. Counting goes on after that.
    Event<> Completed;

    /// Begins a level, forgetting whatever the last one left behind.
    void Initialize(int targetValue);
    virtual void CleanUp() = 0;

    /// The target that this goal should have in that level, given what the designer wrote.
    virtual int Validate(int targetValue, const LevelData& levelData) const = 0;

    int TargetValue() const { return targetValue_; }
    virtual int CurrentValue() const { return currentValue_; }
    virtual bool IsCompleted() const { return isCompleted_; }

    /// The text of the goal's counter: how many are missing, and never less than 1.
    virtual std::string Label() const;
    virtual Sprite* Icon() const;
    virtual Sprite* FlyingIcon() const { return Icon(); }

    /// Whether an icon flies from each counted thing to the goal's counter.
    virtual bool SpawnFlyingTarget() const { return false; }
    /// Where the thing counted last was.
    Vector3 FlyingTargetPosition() const { return flyingTargetPosition_; }
    /// The flying icon to use in place of the counter's usual one, if any.
    virtual FlyingLevelTarget* OverrideFlyingLevelTargetTemplate() const { return nullptr; }

protected:
    virtual void Initialize_Internal() = 0;

    /// Stores the value, decides whether the goal is complete, and raises `Updated`.
    virtual void SetCurrentValue(int value);
    virtual void SetIsCompleted(bool isCompleted);
    void SetTargetValue(int value) { targetValue_ = value; }
    void SetFlyingTargetPosition(Vector3 position) { flyingTargetPosition_ = position; }

    void Count() { SetCurrentValue(CurrentValue() + 1); }
    void CountAt(Vector3 position);

    int currentValue_ = 0;
    bool isCompleted_ = false;

private:
    int targetValue_ = 0;
    Vector3 flyingTargetPosition_;
};
