#include "match3/obstacles/DecorBall.hpp"

#include "platform/core/Log.hpp"

namespace {

/// Doubles the colours from the first on, round after round: A B gives A A B B, and A B C gives A A B C.
DecorBall::Slots SlotsFor(Match3::ColorMask colorMask) {
    DecorBall::Slots slots = Match3::ColorUtility::GetColors(colorMask);
    if (slots.empty()) {
        Log::Error("A decor ball has no colour, so it will be red");
        slots = {Match3::ColorUtility::RED};
    }
    for (int index = 0; Lists::Count(slots) < DecorBall::COLOR_GROUP_COUNT; index = (index + 2) % Lists::Count(slots)) {
        slots.insert(slots.begin() + index, slots[index]);
    }
    return slots;
}

}  // namespace

DecorBall& DecorBall::Create(const ItemData& itemData, Vector3 position, Quaternion rotation, SceneObject& parent) {
    return Spawn<DecorBall>(position, rotation, parent).WithSlots(SlotsFor(itemData.color));
}

bool DecorBall::Click() {
    Clicked.Raise(*this);
    return false;
}

void DecorBall::Clear() {
    Object().SetActive(false);
    Cleared.Raise(*this);
    Vacate();
}
