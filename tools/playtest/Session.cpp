/*
 * Runs one device: it powers a Runtime up, launches the game in it on first need, and feeds it
 * timed frames and finger input. Gestures are built from Press, MoveTo, Wait and Release, and
 * these advance the game through Step, where the frame hooks run and the failures that the game
 * has counted become a PlaytestFailure. Quit replaces the runtime with a fresh one at once, so
 * storage is ready to be prepared before the next launch. Failures, input, screen size and the
 * clock are reached through static calls, not held by the session.
 */
#include "playtest/Session.hpp"

#include "content/Content.hpp"
#include "platform/core/Failures.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Strings.hpp"
#include "platform/device/CommandLine.hpp"
#include "platform/device/DeviceServices.hpp"
#include "platform/input/InputFeed.hpp"
#include "platform/render/Bitmap.hpp"
#include "platform/render/Screen.hpp"
#include "platform/scene/FrameLoop.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "platform/text/Localization.hpp"
#include "playtest/Target.hpp"

#include <fmt/format.h>

Vector2Int ParseScreenSize(const std::string& text) {
    constexpr int kLargestSide = 4096;
    const auto sides = Strings::Split(text, 'x');
    // A side that is no number becomes 0 and falls to the range check. For "540", front and back
    // are the same part and would pass as 540x540, so the count of parts has to be tested too.
    const Vector2Int size(Strings::ParseInt(sides.front()).value_or(0), Strings::ParseInt(sides.back()).value_or(0));
    if (sides.size() != 2 || std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLargestSide) {
        throw UsageError(fmt::format("--size needs WIDTHxHEIGHT, not \"{}\"", text));
    }
    return size;
}

namespace {

/// As if the player had chosen the language in an earlier run.
void PresetLanguage(const std::string& language) {
    SaveStore().SetBool("IsDefaultLanguageSet", true);
    Localization::SetLanguage(language);
}

}  // namespace

SessionOptions SessionOptions::Take(CommandLine& commandLine) {
    SessionOptions options;
    options.seed = commandLine.TakeInt("--seed", options.seed);
    options.language = commandLine.TakeValue("--language").value_or("");
    if (!options.language.empty() && options.language != "Persian" && options.language != "English") {
        throw UsageError("--language is Persian or English");
    }
    if (const auto size = commandLine.TakeValue("--size")) {
        options.size = ParseScreenSize(*size);
    }
    options.dataFolder = commandLine.TakeValue("--data-dir").value_or("");
    options.outFolder = commandLine.TakeValue("--out").value_or(".");
    return options;
}

// With seed 7 and English this gives "--seed 7 --size 540x960 --language English", which Take
// reads back. The two folders are not part of it.
std::string SessionOptions::ToArguments() const {
    return fmt::format("--seed {} --size {}x{}{}", seed, size.x, size.y,
                       language.empty() ? "" : " --language " + language);
}

Session::Session(SessionOptions options) : options_(std::move(options)) {
    if (options_.dataFolder.empty()) {
        options_.dataFolder = scratchFolder_.Path();
    }
    Screen::SetSize(options_.size.x, options_.size.y);
    // Drops whatever was counted before this session, so that the first Step does not throw for
    // it.
    Failures::Take();
    PowerOn();
    if (!options_.language.empty()) {
        PresetLanguage(options_.language);
    }
}

void Session::PowerOn() {
    runtime_.emplace();
    InstallStorageAndNetwork(options_.dataFolder);
    // The launch count fills the upper 32 bits, so each launch draws other numbers and a replay
    // still draws the same ones. Seed 5 gives 5 at first and 4294967301 after one launch. The cast
    // to 32 bits keeps a negative seed from spilling into the upper half.
    Random::Seed((static_cast<std::uint64_t>(launchCount_) << 32) | static_cast<std::uint32_t>(options_.seed));
    RegisterContent();
}

bool Session::Attempt(std::string_view invocation, const std::function<void()>& play) {
    try {
        play();
        // Inside the try, so that failures counted while the game closes also fail the attempt.
        Quit();
        return true;
    } catch (const PlaytestFailure& failure) {
        fmt::print(stderr, "After {:.1f} seconds: {}\n", secondsPlayed_, failure.what());
    } catch (const std::exception& error) {
        // Thrown by the playtest's own reach into the game rather than by the game, and reported all the same.
        fmt::print(stderr, "After {:.1f} seconds, the playtest itself failed: {}\n", secondsPlayed_, error.what());
    }
    // The game has not been quit here, so the picture shows where it went wrong. Drawing may throw
    // as well, and must not keep the replay line from being printed.
    try {
        fmt::print(stderr, "The screen: {}\n", Screenshot("failure").string());
    } catch (const std::exception& error) {
        fmt::print(stderr, "The screen could not be drawn cleanly: {}\n", error.what());
    }
    fmt::print(stderr, "To replay: playtest {} {}\n", invocation, options_.ToArguments());
    return false;
}

void Session::Launch(std::string_view sceneName) {
    // The flag is set before the first frame is played, because Step calls Launch again and would
    // otherwise recurse.
    if (!std::exchange(isLaunched_, true)) {
        ++launchCount_;
        runtime_->Start(sceneName);
        Step();
    }
}

void Session::Quit() {
    // These are copied out while the old runtime still stands and put back after PowerOn, so that
    // time does not jump between launches. Failures are checked last, when the clock is already
    // restored.
    const ManualClock& oldClock = ManualClock::Current();
    const DateTime now = oldClock.UtcNow();
    const TimeSpan uptime = oldClock.Uptime();
    const TimeZone zone = oldClock.zone;

    isLaunched_ = false;
    runtime_.reset();
    PowerOn();

    ManualClock& clock = ManualClock::Current();
    clock.SetUtcNow(now);
    clock.SetUptime(uptime);
    clock.zone = zone;
    ThrowOnFailures();
}

void Session::SetPaused(bool isPaused) {
    Launch();
    runtime_->SetPaused(isPaused);
    ThrowOnFailures();
}

void Session::Step(float realDelta) {
    Launch();
    // While paused, time passes but no frame is played: the hooks stay silent and secondsPlayed_
    // stands still.
    if (runtime_->IsPaused()) {
        ManualClock::Current().Advance(TimeSpan::FromSeconds(realDelta));
        return;
    }
    secondsPlayed_ += realDelta;
    const std::function<void()> step = [this, realDelta] { runtime_->Step(realDelta); };
    aroundFrame ? aroundFrame(step) : step();
    if (afterFrame) {
        afterFrame();
    }
    ThrowOnFailures();
}

void Session::Wait(float seconds) {
    // Rounds to whole frames: 0.05 seconds are 3 frames, and 0.005 seconds are none.
    for (int frames = Math::RoundToInt(seconds / kFrameTime); frames > 0; --frames) {
        Step();
    }
}

bool Session::WaitUntil(const std::function<bool()>& condition, float timeoutSeconds) {
    Launch();
    // The condition is tested before the first frame and again after the last, so 30 seconds allow
    // 1800 frames and 1801 tests. A timeout of 0 tests once.
    for (int framesLeft = Math::RoundToInt(timeoutSeconds / kFrameTime); !condition(); --framesLeft) {
        if (framesLeft <= 0) {
            return false;
        }
        Step();
    }
    return true;
}

void Session::ThrowOnFailures() {
    if (Failures::Count() > 0) {
        throw PlaytestFailure(fmt::format("the game failed: {}", fmt::join(Failures::Take(), "\n    ")));
    }
}

void Session::Press(Vector2 point, int finger) {
    Launch();
    // No finger comes down beside the screen, though one may slide off it.
    if (!IsOnScreen(point)) {
        throw PlaytestFailure(fmt::format("the tester pressed at ({}, {}), off the screen", point.x, point.y));
    }
    // A finger outside 0 to 2 makes at() throw before the feed hears of it. The point is
    // remembered for MoveTo and Release to start from.
    InputFeed::Press(fingers_.at(finger) = point, finger);
    Step();
}

void Session::MoveTo(Vector2 point, float seconds, int finger, const std::function<void(Vector2)>& beforeEachStep) {
    const Vector2 start = fingers_.at(finger);
    const int frames = std::max(Math::RoundToInt(seconds / kFrameTime), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        // Each point is reckoned from the start, not from the one before, so the last frame lands
        // on `point`. With 0 seconds, the one frame jumps there.
        fingers_[finger] = Math::Lerp(start, point, static_cast<float>(frame) / static_cast<float>(frames));
        InputFeed::Move(fingers_[finger], finger);
        if (beforeEachStep) {
            beforeEachStep(fingers_[finger]);
        }
        Step();
    }
}

void Session::Release(int finger) {
    InputFeed::Release(fingers_.at(finger), finger);
    Step();
}

void Session::Tap(Vector2 point) {
    Press(point);
    Wait(kTapLength);
    Release();
}

void Session::Drag(Vector2 from, Vector2 to, float seconds) {
    Press(from);
    MoveTo(to, seconds);
    Wait(kTapLength);
    Release();
}

void Session::PlayInRealTime(const std::function<bool()>& afterFrame) {
    Launch();
    // The loop drives the runtime directly, so these frames pass by Step, its hooks and
    // secondsPlayed_.
    RunFrameLoop(*runtime_, Display(), [&] {
        ThrowOnFailures();
        return afterFrame();
    });
    ThrowOnFailures();
}

Window& Session::Display() {
    if (!window_) {
        window_.emplace(Window::Options{.title = "playtest", .offscreen = true});
    }
    return *window_;
}

std::filesystem::path Session::Screenshot(std::string_view name) {
    Launch();
    const auto path = options_.outFolder / fmt::format("{}.png", name);
    std::filesystem::create_directories(path.parent_path());
    Display().Capture().SavePng(path);
    // Checked after saving, so the picture exists even when this throws.
    ThrowOnFailures();
    return path;
}
