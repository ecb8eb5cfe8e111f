#include "platform/device/CommandLine.hpp"
#include "playtest/Script.hpp"

#include <fmt/core.h>

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

constexpr const char* kHelp = R"(Plays the real game without a person or a display, on a fixed time step.

usage: playtest run SCRIPT [options]

  --seed N                     of the random source (default 1)
  --language Persian|English   as if the player had chosen it (default: the game's own choice)
  --size WxH                   of the screen (default 540x960)
  --data-dir DIR               keep the save here (default: a temporary folder)
  --out DIR                    for screenshots (default: the working directory)

It exits with 1 when the game counts a failure or an expectation is not met, and leaves failure.png.

A script has one command a line, and # begins a comment. The game launches at the first command that needs it, so
`set` lines at the top prepare its save.
)";

void LeaveEvidence(Session& session) {
    try {
        fmt::print(stderr, "The screen: {}\n", session.Screenshot("failure").string());
    } catch (const std::exception& error) {
        fmt::print(stderr, "The screen could not be drawn cleanly: {}\n", error.what());
    }
}

int Run(CommandLine& commandLine) {
    const SessionOptions options = SessionOptions::Take(commandLine);
    const std::string script = commandLine.TakeWord("the script to play");
    commandLine.Finish();

    Session session(options);
    try {
        RunScript(session, script);
        session.Quit();
        return 0;
    } catch (const PlaytestFailure& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        LeaveEvidence(session);
        fmt::print(stderr, "To replay: playtest run {} {}\n", script, options.ToArguments());
        return kExitFailure;
    }
}

}  // namespace

int main(int count, char** arguments) {
    try {
        CommandLine commandLine(count, arguments);
        if (commandLine.TakeFlag("--help")) {
            fmt::print("{}{}{}", kHelp, DescribeCommands(), Target::kHelp);
            return 0;
        }
        const std::string mode = commandLine.TakeWord("what to do");
        if (mode == "run") {
            return Run(commandLine);
        }
        throw UsageError(fmt::format("There is no mode \"{}\"", mode));
    } catch (const UsageError& error) {
        fmt::print(stderr, "playtest: {} (see --help)\n", error.what());
        return kExitUsage;
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return kExitFailure;
    }
}
