#include "platform/render/Drawable.hpp"

#include "platform/render/Camera.hpp"

bool Drawable::ShowsIn(const Camera* camera) const {
    return camera && camera->Sees(Object());
}
