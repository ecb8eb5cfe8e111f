#pragma once

#include "platform/core/Event.hpp"

#include <string>

/// The moments of a frame at which the platform's own systems work, between the steps of the components.
enum class FramePhase {
    /// First of all: latch input, poll the network.
    Begin,
    /// After the start steps and before the fixed and frame steps: send pointer events.
    Input,
    /// After each fixed step.
    Physics,
    /// After the late frame step: lay out interfaces.
    Layout,
    /// Last of all, after destructions and scene loads and before drawing.
    End,
};
constexpr int kFramePhaseCount = 5;

/// What the game knows of the application that it runs in.
namespace Application {

// Load hooks. Content subscribes them before the run starts.
inline StaticEvent<> BeforeFirstScene;
/// After the first scene's objects were created and before they start.
inline StaticEvent<> AfterFirstScene;

/// After the components have heard of it, with true on the way to the background.
inline StaticEvent<bool> PauseChanged;
/// After the components have heard of it, and before anything is destroyed.
inline StaticEvent<> Quitting;
/// Last of all on the way to the background and at the end of the run: the moment to write the save.
inline StaticEvent<> Suspending;
/// Raised with a link that reaches the running application.
inline StaticEvent<const std::string&> LinkActivated;

Event<>& On(FramePhase phase);

std::string Version();
/// The id under which the app stores list the game.
std::string Identifier();

/// The deep link that launched the application, or an empty text.
const std::string& LaunchLink();
void SetLaunchLink(std::string link);

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
/// How often a scene asks to be drawn once the player has left the game alone for `kSecondsToRest`, where it is lower
/// than the target; 0, as at the start of a run, keeps the target.
int RestingFrameRate();
void SetRestingFrameRate(int framesPerSecond);
inline constexpr float kSecondsToRest = 3;
/// The frame rate while the player is away, as the frame loop keeps it.
int FrameRateAtRest();

/// Asks the frame loop to end after this frame.
void Quit();
bool IsQuitRequested();

}  // namespace Application
