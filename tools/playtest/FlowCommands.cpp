/*
 * Gives playtest scripts their waits, conditions, loops and includes. The waits let the session
 * run until a test holds or the time is up, and then fail the script. The commands that wrap
 * another pass the words after their own first argument to RunCommand, so they can be nested, as
 * in `repeat 3 if TARGET COMMAND`.
 */
#include "platform/scene/Scenes.hpp"
#include "playtest/Script.hpp"

#include <fmt/core.h>

namespace {

void Wait(Session& session, const Arguments& arguments) {
    session.Wait(arguments.Number(0));
}

void WaitFor(Session& session, const Arguments& arguments) {
    const Target target = arguments.TargetAt(0);
    Expect(session.WaitUntil([&] { return target.Find() != nullptr; }, arguments.Number(1, Session::kPatience)),
           "it did not appear");
}

void WaitGone(Session& session, const Arguments& arguments) {
    const Target target = arguments.TargetAt(0);
    // A target that has not appeared yet counts as gone, so a script that expects it to come and
    // go needs `wait-for` first.
    Expect(session.WaitUntil([&] { return target.Find() == nullptr; }, arguments.Number(1, Session::kPatience)),
           "it still shows");
}

void WaitScene(Session& session, const Arguments& arguments) {
    // The wait stands apart from the check because C++ leaves the order of a call's arguments
    // open: inside Expect, the message could be built before the wait and name an outdated scene.
    const bool hasOpened = session.WaitUntil([&] { return Scenes::ActiveName() == arguments.Word(0); },
                                             arguments.Number(1, Session::kPatience));
    Expect(hasOpened, fmt::format("the scene is still {}", Scenes::ActiveName()));
}

void If(Session& session, const Arguments& arguments) {
    session.Launch();
    if (arguments.TargetAt(0).IsReachable()) {
        RunCommand(session, arguments.From(1));
    }
}

void Repeat(Session& session, const Arguments& arguments) {
    // A count of zero or less plays nothing.
    for (int times = arguments.Int(0); times > 0; --times) {
        RunCommand(session, arguments.From(1));
    }
}

void Until(Session& session, const Arguments& arguments) {
    constexpr int kMostRounds = 300;
    constexpr float kPause = 0.25f;
    session.Launch();
    // The target is tested before each round, so one that is reachable already plays nothing.
    // After 300 rounds in vain the script fails, by when the pauses alone have taken 75 seconds.
    for (int round = 0; !arguments.TargetAt(0).IsReachable(); ++round) {
        Expect(round < kMostRounds, "it did not appear");
        RunCommand(session, arguments.From(1));
        session.Wait(kPause);
    }
}

void Include(Session& session, const Arguments& arguments) {
    RunScript(session, arguments.File(0));
}

constexpr Command kCommands[] = {
    {"wait SECONDS", "let the game run", Wait},
    {"wait-for TARGET [SECONDS]", "until it shows", WaitFor},
    {"wait-gone TARGET [SECONDS]", "until it no longer shows", WaitGone},
    {"wait-scene NAME [SECONDS]", "until that scene is open", WaitScene},
    {"if TARGET COMMAND...", "play the command only if the target could be tapped now", If},
    {"repeat COUNT COMMAND...", "play the command so many times", Repeat},
    {"until TARGET COMMAND...", "play the command again and again until the target could be tapped", Until},
    {"include FILE", "play another script (name shared ones *.steps)", Include},
};

}  // namespace

std::span<const Command> FlowCommands() {
    return kCommands;
}
