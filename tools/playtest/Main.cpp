/*
 * Turns the command line into one of the playtest modes and its result into an exit code. main
 * answers --help itself and otherwise lets RunMode look up the function for the first word, which
 * takes its own options from the same CommandLine. A mode reports failure by returning false or by
 * throwing, and main translates both.
 */
#include "platform/core/Memory.hpp"
#include "platform/device/CommandLine.hpp"
#include "playtest/Bench.hpp"
#include "playtest/DamageTrials.hpp"
#include "playtest/Endurance.hpp"
#include "playtest/Journey.hpp"
#include "playtest/LevelTrials.hpp"
#include "playtest/Monkey.hpp"
#include "playtest/SaveFolder.hpp"
#include "playtest/Script.hpp"

#include <fmt/core.h>
#include <map>

namespace {

// Kept apart from kExitUsage so that a calling script can tell a failed playtest from a mistyped
// command.
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// The first of the three parts that --help prints. It repeats figures that the code holds
// elsewhere, such as the monkey's 7/16 in RunMonkey, so a change there needs one here.
constexpr const char* kHelp = R"(Plays the real game without a person or a display, on a fixed time step.

usage: playtest run SCRIPT [options]                     play a script
       playtest levels [--levels A-B] [--seeds N] [--jobs J] [--json] [options]
                                                         let a bot play each level N times, in J processes
       playtest journey [--to LEVEL] [options]           play a new install through that level (25), never paying
       playtest monkey [--minutes M] [--check-drawing] [--json] [options]
                                                         play at random: 7/16 from a new install, the rest from
                                                         saves late in the game, the last three with an empty purse;
                                                         with --check-drawing, draw every seventh frame both from what
                                                         was kept from earlier frames and afresh, and compare
       playtest damage [--minutes M] [--only REGEX] [--every N] [--jobs J] [--list] [options]
                                                         let the monkey fill a save for M minutes (30), then spoil each
                                                         of its keys and each remote record in turn, and play on; with
                                                         --list, only name the damages
       playtest endurance [--to LEVEL] [options]         watch the memory of one run up to that level (200)
       playtest bench [--json] [options]                 measure speed and memory (use the release build)
       playtest late-save [--level L] --data-dir DIR     write the save of a player far along, to play level L (40)
       playtest read-save --data-dir DIR                 open the save as the game does, and print each entry, its
                                                         key and any text in hexadecimal, without starting the game

  --seed N                     of the random source (default 1)
  --language Persian|English   as if the player had chosen it (default: the game's own choice)
  --size WxH                   of the screen (default 540x960)
  --data-dir DIR               keep the save here (default: a temporary folder)
  --out DIR                    for screenshots (default: the working directory)

It exits with 1 when the game counts a failure or an expectation is not met, and leaves failure.png.

A script has one command a line, and # begins a comment. The game launches at the first command that needs it, so
`set` lines at the top prepare its save.
)";

// Finish comes after both the options and the script have been taken, and before the session is
// made, so a wrong command line is told before anything is played.
bool Run(CommandLine& commandLine) {
    const SessionOptions options = SessionOptions::Take(commandLine);
    const std::string script = commandLine.TakeWord("the script to play");
    commandLine.Finish();

    Session session(options);
    return session.Attempt("run " + script, [&] { RunScript(session, script); });
}

// A new mode needs a function of this signature, a row in the table and a line in kHelp.
bool RunMode(CommandLine& commandLine) {
    static const std::map<std::string, bool (*)(CommandLine&)> kModes = {
        {"run", Run},          {"levels", RunLevelTrials},  {"journey", RunJourney},
        {"monkey", RunMonkey}, {"damage", RunDamageTrials}, {"endurance", RunEndurance},
        {"bench", RunBench},   {"late-save", RunLateSave},  {"read-save", RunReadSave},
    };
    const std::string mode = commandLine.TakeWord("what to do");
    // Checked first so that an unknown mode ends as a usage error, with 2; at() alone would throw
    // std::out_of_range, which main turns into 1.
    if (!kModes.contains(mode)) {
        throw UsageError(fmt::format("There is no mode \"{}\"", mode));
    }
    return kModes.at(mode)(commandLine);
}

}  // namespace

int main(int count, char** arguments) {
    Memory::HandLargeBlocksBack();
    try {
        CommandLine commandLine(count, arguments);
        // Asked before RunMode takes the mode, so --help needs no mode beside it.
        if (commandLine.TakeFlag("--help")) {
            fmt::print("{}{}{}", kHelp, DescribeCommands(), Target::kHelp);
            return 0;
        }
        return RunMode(commandLine) ? 0 : kExitFailure;
    } catch (const UsageError& error) {
        // This handler stands before the general one because handlers are tried in order, and a
        // usage error must exit with its own code.
        fmt::print(stderr, "playtest: {} (see --help)\n", error.what());
        return kExitUsage;
    } catch (const std::exception& error) {
        // Takes what escapes a mode, such as the std::system_error that PlayInProcesses throws
        // when it gets no pipe.
        fmt::print(stderr, "playtest: {}\n", error.what());
        return kExitFailure;
    }
}
