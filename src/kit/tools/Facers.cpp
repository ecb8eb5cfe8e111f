#include "kit/tools/Facers.hpp"

namespace Kit {

void UpFacer::HandleLateFrame() {
    Object().SetUp(hasSpace && space ? space->Up() : Math::kUp);
}

Vector3 DirectionFacer::WorldDirection() const {
    // Where the space it names is missing, the direction is taken as it stands, in the world.
    if (IsCustom() && relativeTo) {
        return relativeTo->TransformDirection(direction);
    }
    if (space == SpaceEnum::self && Object().Parent()) {
        return Object().Parent()->TransformDirection(direction);
    }
    return direction;
}

}  // namespace Kit
