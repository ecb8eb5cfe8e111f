#pragma once

#include "match3/obstacles/Shelf.hpp"
#include "match3/presentation/obstacles/ObstacleGraphic.hpp"

class ClipPlayer;

/// A shelf holds a balloon until it is cleared. When one pops, the others of the group tremble.
class ShelfGraphic final : public ObstacleGraphic<Shelf> {
public:
    Ref<SceneObject> balloon;
    FxProvider::Particle clearedParticleTemplate;
    FxProvider::Particle groupClearedParticleTemplate;
    Ref<ClipPlayer> borderAnim;
    Ref<ClipPlayer> baloonAnim;

private:
    void Apply_Internal(Shelf& shelf) override;
    void UpdateGraphics(const Shelf& shelf) { balloon->SetActive(!shelf.IsCleared()); }
    void OnIdSet(Shelf& shelf, int) { UpdateGraphics(shelf); }
    void OnCleared(Shelf& shelf);
    void OnAnyExploded();
    void OnGroupCleared() { SpawnUpright(groupClearedParticleTemplate, Object()); }
    void PlayBaloon();

    RoutineHandle scheduledBaloon_;
};
