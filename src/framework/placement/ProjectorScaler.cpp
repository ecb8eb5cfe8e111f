/*
 * Scales the projector's size and field of view by the object's growth since creation.
 */
#include "framework/placement/ProjectorScaler.hpp"

#include "platform/render/Projector.hpp"

namespace DrelkAssets::Utilities {

void ProjectorScaler::HandleCreated() {
    projector = Object().Get<Projector>();
    defaultFov = projector->fieldOfView;
    defaultOrthographicSize = projector->orthographicSize;
    // Later used as a divisor, so it must not be zero. Created at 2 and now at 3, growth is 1.5.
    defaultScale = Object().WorldScale().x;
}

void ProjectorScaler::HandleLateFrame() {
    const float growth = Object().WorldScale().x / defaultScale;
    projector->orthographicSize = defaultOrthographicSize * growth;
    projector->fieldOfView = defaultFov * growth;
}

}  // namespace DrelkAssets::Utilities
