#pragma once

#include <memory>
#include <string_view>

class World;

/// One run of the game, from launch to quit; there is one at a time. Destroying it quits: the game's handlers run, the
/// save is written, and all objects, assets, services and class-wide state go, so that the next run starts clean.
///
///     Runtime runtime;
///     RegisterContent();
///     runtime.Start();
///     while (isOpen) runtime.Step(secondsSinceLastFrame);
class Runtime {
public:
    Runtime();
    ~Runtime();

    /// Runs the load hooks around opening the first scene: the one named, else the first that was registered.
    void Start(std::string_view sceneName = {});

    /// Plays one frame. It draws nothing.
    void Step(float realDelta);

    /// Goes to the background or comes back.
    void SetPaused(bool isPaused);
    bool IsPaused() const { return isPaused_; }

private:
    std::unique_ptr<World> world_;
    bool isPaused_ = false;
};
