/*
 * Turns hits and matches beside the toaster into SpawnedToast events for as long as its level
 * target is incomplete.
 */
#include "match3/obstacles/Toaster.hpp"

#include "match3/level/ObstacleTargets.hpp"
#include "match3/presentation/obstacles/ToasterGraphic.hpp"

LevelTarget_Toaster& Toaster::Target() const {
    return *target;
}

int Toaster::IdealAttackerCount() const {
    constexpr int kAttackersWanted = 100;
    // Zero once the target is complete, because TrySpawnToast then ignores every hit.
    return target->IsCompleted() ? 0 : kAttackersWanted;
}

Toaster& Toaster::Create(const ItemData&, Vector3 position, Quaternion rotation, SceneObject& parent) {
    auto& toaster = Spawn<Toaster>(position, rotation, parent);
    toaster.graphic = toaster.Object().FindInChildren<ToasterGraphic>();
    return toaster;
}

void Toaster::OnMatching(const Gameplay::Match& match) {
    if (IsTouchedBy(match)) {
        TrySpawnToast();
    }
}

void Toaster::TrySpawnToast() {
    if (target->IsCompleted()) {
        return;
    }
    // With a graphic, the event waits for the animation to supply the starting position. Without
    // one it is raised at once, from the toaster's own position.
    if (graphic) {
        graphic->AnimateExplode([this](Vector3 position) { SpawnedToast.Raise(*this, position); });
    } else {
        SpawnedToast.Raise(*this, Object().Position());
    }
}
