/*
 * Cycles the dots without end, one step each 0.7 seconds; the fourth step is a space, so a full
 * round takes 2.8 seconds.
 */
#include "home/loading/LoadingTextAnimation.hpp"

#include "platform/text/LocalizedText.hpp"

Routine LoadingTextAnimation::RunDots() {
    constexpr float kInterval = 0.7f;
    static constexpr const char* kDots[] = {".", "..", "...", " "};
    while (true) {
        for (const char* dots : kDots) {
            textParam->Set("TEXT", dots);
            co_await Seconds(kInterval);
        }
    }
}
