/*
 * Keeps the run's settings and requests in one state that the functions here read and write.
 * Nothing is acted on at this point: a frame rate or a wish to quit is only noted until someone
 * asks for it.
 */
#include "platform/scene/Application.hpp"

namespace Application {
namespace {

struct State {
    std::array<Event<>, kFramePhaseCount> phases;
    std::string launchLink;
    int targetFrameRate = 60;
    int restingFrameRate = 0;
    bool isQuitRequested = false;
};

RunState<State> state;

}  // namespace

Event<>& On(FramePhase phase) {
    return state->phases[static_cast<std::size_t>(phase)];
}

std::string Version() {
    return NARENJ_VERSION;
}

std::string Identifier() {
    return NARENJ_IDENTIFIER;
}

const std::string& LaunchLink() {
    return state->launchLink;
}

void SetLaunchLink(std::string link) {
    state->launchLink = std::move(link);
}

int TargetFrameRate() {
    return state->targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    state->targetFrameRate = framesPerSecond;
}

int RestingFrameRate() {
    return state->restingFrameRate;
}

void SetRestingFrameRate(int framesPerSecond) {
    state->restingFrameRate = framesPerSecond;
}

// The resting rate counts only above 0 and below the target. With a target of 60, a resting rate
// of 30 gives 30, while 0 or 90 gives 60.
int FrameRateAtRest() {
    const int resting = state->restingFrameRate;
    return resting > 0 && resting < state->targetFrameRate ? resting : state->targetFrameRate;
}

void Quit() {
    state->isQuitRequested = true;
}

bool IsQuitRequested() {
    return state->isQuitRequested;
}

}  // namespace Application
