/*
 * Switches the objects of a count table on and off, and spawns particles for the obstacle
 * graphics.
 */
#include "match3/presentation/obstacles/ObstacleGraphic.hpp"

#include "framework/pools/PooledParticleSystem.hpp"

namespace ByCount {

void ShowUpTo(const Objects& objects, int count) {
    for (int i = 0; i < Lists::Count(objects); ++i) {
        // With three objects and a count of 2, indices 0 and 1 show; 0 hides them all.
        objects[i]->SetActive(i < count);
    }
}

void ShowOnly(const Objects& objects, int count) {
    for (int i = 0; i < Lists::Count(objects); ++i) {
        objects[i]->SetActive(i + 1 == count);
    }
}

}  // namespace ByCount

void SpawnUpright(const FxProvider::Particle& particle, const SceneObject& place) {
    if (particle) {
        particle->Create(place);
    }
}
