#include "platform/core/Cores.hpp"

#include <gtest/gtest.h>
#include <sched.h>
#include <thread>

namespace {

cpu_set_t CoresOf(std::function<void(const std::function<void()>&)> start) {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    std::thread started;
    start([&] { started = std::thread([&] { sched_getaffinity(0, sizeof cores, &cores); }); });
    started.join();
    return cores;
}

cpu_set_t OwnCores() {
    cpu_set_t cores;
    sched_getaffinity(0, sizeof cores, &cores);
    return cores;
}

}  // namespace

TEST(CoresTest, TheFramesKeepACoreThatADriversThreadsStayOff) {
    // What the process was given, even where a window opened earlier has kept a core for this thread.
    const cpu_set_t given = CoresOf(Cores::StartAnywhere);
    if (CPU_COUNT(&given) < 4) {
        GTEST_SKIP() << "too few cores to spare one";
    }
    struct Restore {
        ~Restore() { sched_setaffinity(0, sizeof cores, &cores); }
        cpu_set_t cores;
    } restore{OwnCores()};

    const cpu_set_t driver = CoresOf(Cores::StartApart);
    cpu_set_t own = OwnCores();
    ASSERT_EQ(CPU_COUNT(&own), 1);
    cpu_set_t overlap;
    CPU_AND(&overlap, &driver, &own);
    EXPECT_EQ(CPU_COUNT(&overlap), 0);
    EXPECT_EQ(CPU_COUNT(&driver), CPU_COUNT(&given) - 1);

    // Whatever else is started may run anywhere, and the frames keep their core all the same.
    const cpu_set_t mixer = CoresOf(Cores::StartAnywhere);
    EXPECT_TRUE(CPU_EQUAL(&mixer, &given));
    const cpu_set_t ownAfterwards = OwnCores();
    EXPECT_TRUE(CPU_EQUAL(&ownAfterwards, &own));

    // A second window's driver keeps off the same core.
    const cpu_set_t secondDriver = CoresOf(Cores::StartApart);
    EXPECT_TRUE(CPU_EQUAL(&secondDriver, &driver));
    own = OwnCores();
    EXPECT_TRUE(CPU_EQUAL(&own, &ownAfterwards));
}
