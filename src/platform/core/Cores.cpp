#include "platform/core/Cores.hpp"

#include "platform/core/ScopeExit.hpp"

#ifdef __linux__
#include <sched.h>
#endif

namespace {

#ifdef __linux__

/// Below this, the drawing threads would lose more by giving up a core than the frame wins by having one.
constexpr int kFewestCores = 4;

struct Placement {
    cpu_set_t everywhere{};
    int own = -1;
};

/// The cores that the process was given, and the one that the frames keep, chosen on first use.
Placement& Given() {
    static Placement placement = [] {
        Placement found;
        if (sched_getaffinity(0, sizeof found.everywhere, &found.everywhere) == 0 &&
            CPU_COUNT(&found.everywhere) >= kFewestCores) {
            found.own = sched_getcpu();
        }
        return found;
    }();
    return placement;
}

void Allow(const cpu_set_t& cores) {
    sched_setaffinity(0, sizeof cores, &cores);
}

cpu_set_t Only(int core) {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    CPU_SET(core, &cores);
    return cores;
}

#endif

}  // namespace

void Cores::StartApart(const std::function<void()>& start) {
#ifdef __linux__
    const Placement& placement = Given();
    if (placement.own >= 0) {
        cpu_set_t others = placement.everywhere;
        CPU_CLR(placement.own, &others);
        Allow(others);
        const ScopeExit settle([&] { Allow(Only(placement.own)); });
        start();
        return;
    }
#endif
    start();
}

void Cores::StartAnywhere(const std::function<void()>& start) {
#ifdef __linux__
    cpu_set_t before;
    if (sched_getaffinity(0, sizeof before, &before) == 0) {
        Allow(Given().everywhere);
        const ScopeExit restore([&] { Allow(before); });
        start();
        return;
    }
#endif
    start();
}
