#include "platform/render/Sun.hpp"

namespace {

// From above, a little from the left and from behind a viewer who looks along z.
const Sun::Light kDefaultLight{.direction = Math::Normalized({0.35f, -0.8f, 0.5f}),
                               .color = {0.75f, 0.72f, 0.66f, 1},
                               .ambient = {0.42f, 0.45f, 0.5f, 1}};

}  // namespace

Sun::Light Sun::Current() {
    const auto& seats = Roster<Sun>::Seats();
    if (seats.empty()) {
        return kDefaultLight;
    }
    const Sun& sun = seats.front()->Member();
    return {Math::Normalized(sun.Object().Forward()), sun.color * sun.intensity, sun.ambient};
}
