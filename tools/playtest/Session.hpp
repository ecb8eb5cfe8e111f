#pragma once

#include "platform/core/Clock.hpp"
#include "platform/core/Math.hpp"
#include "platform/render/Window.hpp"
#include "platform/scene/Runtime.hpp"
#include "platform/storage/DataFolder.hpp"

#include <functional>

class CommandLine;

/// The game did not do what was expected of it.
class PlaytestFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SessionOptions {
    int seed = 1;
    /// Empty leaves the choice to the game.
    std::string language;
    Vector2Int size{540, 960};
    /// Empty is a temporary folder.
    std::filesystem::path dataFolder;
    std::filesystem::path outFolder = ".";

    static SessionOptions Take(CommandLine& commandLine);
    /// The options that replay a session.
    std::string ToArguments() const;
};

/// WIDTHxHEIGHT, as `--size` takes it.
Vector2Int ParseScreenSize(const std::string& text);

/// One device with the real game on it, played on a fixed time step and touched only as a player would touch it.
/// The game launches when it is first needed; until then its save can be prepared.
class Session {
public:
    static constexpr float kFrameTime = 1.0f / 60;
    /// How long a finger rests where it comes down or stops before it lifts.
    static constexpr float kTapLength = 0.05f;
    /// How many seconds a player would wait for something before calling it broken.
    static constexpr float kPatience = 30;

    /// When set, it is handed each frame to play.
    std::function<void(const std::function<void()>& step)> aroundFrame;
    /// When set, it is called after each frame has been played.
    std::function<void()> afterFrame;

    explicit Session(SessionOptions options);

    const SessionOptions& Options() const { return options_; }
    /// Of the frames of all launches.
    double SecondsPlayed() const { return secondsPlayed_; }

    /// Plays, then quits, and says whether all went well. If not, it tells why, leaves failure.png, and shows how to
    /// replay `invocation`.
    bool Attempt(std::string_view invocation, const std::function<void()>& play);

    /// Starts the game, in its own first scene or in the one named. Does nothing when it runs already.
    void Launch(std::string_view sceneName = {});
    bool IsLaunched() const { return isLaunched_; }
    /// Quits normally. The save and the clock carry on to the next launch.
    void Quit();
    void SetPaused(bool isPaused);

    // These throw PlaytestFailure as soon as the game counts a failure.
    void Step(float realDelta = kFrameTime);
    void Wait(float seconds);
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float timeoutSeconds = kPatience);

    // Gestures, in screen pixels. Each takes the frames that it needs.
    void Press(Vector2 point, int finger = 0);
    /// Calls `beforeEachStep`, if given, with each point that the finger is moved to, before the game sees it there.
    void MoveTo(Vector2 point, float seconds, int finger = 0, const std::function<void(Vector2)>& beforeEachStep = {});
    void Release(int finger = 0);
    void Tap(Vector2 point);
    void Drag(Vector2 from, Vector2 to, float seconds);

    /// Plays on the game's own frame loop, paced by the clock on the wall and drawn in the hidden window, until
    /// `afterFrame` returns false. No finger touches the game meanwhile.
    void PlayInRealTime(const std::function<bool()>& afterFrame);

    /// The hidden window that pictures are drawn in, opened on first use.
    Window& Display();
    /// Writes NAME.png to the out folder and returns its path.
    std::filesystem::path Screenshot(std::string_view name);

private:
    static constexpr int kFingerCount = 3;

    void PowerOn();
    void ThrowOnFailures();

    SessionOptions options_;
    DataFolder scratchFolder_;
    std::optional<Window> window_;
    std::optional<Runtime> runtime_;
    std::array<Vector2, kFingerCount> fingers_;
    double secondsPlayed_ = 0;
    int launchCount_ = 0;
    bool isLaunched_ = false;
};
