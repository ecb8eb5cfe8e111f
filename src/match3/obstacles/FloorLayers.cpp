/*
 * Creates honey and ice and carries out their hits, which the shared base sends to Explode. Honey
 * goes at the first hit, while ice loses one layer at a time.
 */
#include "match3/obstacles/FloorLayers.hpp"

Honey& Honey::Create(const UnderlayData&, Vector3 position, Quaternion rotation, SceneObject& parent) {
    return Create(position, rotation, parent);
}

Honey& Honey::Create(Vector3 position, Quaternion rotation, SceneObject& parent) {
    return CreateAt<Honey>(position, rotation, parent);
}

void Honey::Explode() {
    Exploded.Raise(*this);
    Object().SetActive(false);
    Clearing.Raise(*this);
    GridCell()->UnsetUnderlay();
    Cleared.Raise(*this);
}

Ice& Ice::Create(const UnderlayData& data, Vector3 position, Quaternion rotation, SceneObject& parent) {
    return Create(data.count, position, rotation, parent);
}

Ice& Ice::Create(int count, Vector3 position, Quaternion rotation, SceneObject& parent) {
    auto& ice = CreateAt<Ice>(position, rotation, parent);
    // Set first, because SetCurrentCount raises events whose listeners may read the maximum.
    ice._maxCount = count;
    ice.SetCurrentCount(count);
    return ice;
}

void Ice::SetCurrentCount(int count) {
    _currentCount = count;
    CountChanged.Raise(*this);
    CountChanged_Static.Raise(*this);
}

void Ice::Explode() {
    // Ice of 2 drops to 1 and stays; the next hit brings it to 0 and removes it.
    SetCurrentCount(_currentCount - 1);
    Exploded.Raise(*this);
    if (_currentCount <= 0) {
        Object().SetActive(false);
        GridCell()->UnsetUnderlay();
        Cleared.Raise(*this);
    }
}
