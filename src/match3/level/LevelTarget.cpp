/*
 * Holds the default counting path: CountAt stores a place, Count adds 1, and SetCurrentValue
 * settles completion before listeners hear of the change.
 */
#include "match3/level/LevelTarget.hpp"

void LevelTarget::Initialize(int targetValue) {
    targetValue_ = targetValue;
    Initialize_Internal();
}

std::string LevelTarget::Label() const {
    return std::to_string(std::max(1, TargetValue() - CurrentValue()));
}

Sprite* LevelTarget::Icon() const {
    return icon.Get();
}

void LevelTarget::SetCurrentValue(int value) {
    currentValue_ = value;
    SetIsCompleted(value >= TargetValue());
    Updated.Raise();
}

void LevelTarget::SetIsCompleted(bool isCompleted) {
    // Setting true again raises nothing; only the change from false does.
    if (std::exchange(isCompleted_, isCompleted) != isCompleted && isCompleted) {
        Completed.Raise();
    }
}

void LevelTarget::CountAt(Vector3 position) {
    // Stored first, because counting raises Updated and its listeners may read the position.
    SetFlyingTargetPosition(position);
    Count();
}
