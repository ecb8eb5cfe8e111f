/*
 * By default visibility and prefetching both go by the object alone.
 */
#include "platform/render/Drawable.hpp"

#include "platform/render/Camera.hpp"

void Drawable::Prefetch() const {
    Object().Prefetch();
}

bool Drawable::ShowsIn(const Camera* camera) const {
    return camera && camera->Sees(Object());
}
