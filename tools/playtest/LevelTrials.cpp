/*
 * Plays every chosen level once per seed with a bot and tables the results. RunLevelTrials lists
 * one trial for each level and seed and hands them to PlayInProcesses, whose forked children run
 * Play and send each finished trial through one shared pipe. The parent reads them back and counts
 * them into the tallies through the report callback. The tables are printed only once the pipe has
 * run dry and the children have been waited for.
 */
#include "playtest/LevelTrials.hpp"

#include "content/SceneNames.hpp"
#include "content/match3/LevelAssets.hpp"
#include "match3/engine/data/LevelData.hpp"
#include "match3/engine/data/LevelList.hpp"
#include "match3/engine/difficulty/PlayerCalculatorScriptable_Difficulty.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "platform/core/Failures.hpp"
#include "platform/core/Strings.hpp"
#include "platform/device/CommandLine.hpp"
#include "platform/storage/Json.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "playtest/BoardPlayer.hpp"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kDefaultSeeds = 20;

// RunLevelTrials indexes kEndings by these values, so the two must keep the same order.
enum class Ending { Won, Lost, Stuck, Failed };

/// One play of one level. It is small enough to cross a pipe in one piece.
struct Trial {
    int level = 0;
    int seed = 0;
    Ending ending = Ending::Failed;
    // Set only once PlayLevel has returned, so a stuck play is reported with 0 moves.
    int movesMade = 0;
};

/// How one level has fared.
struct Tally {
    int difficulty = 0;
    int moves = 0;
    int wins = 0;
    int losses = 0;
    int stuck = 0;
    int movesOfWins = 0;

    /// Whatever did not end otherwise, so that the plays of a process that crashed count too.
    int Failures(int plays) const { return plays - wins - losses - stuck; }
};

using Tallies = std::map<int, Tally>;

/// An empty tally for each level of "A-B" or "A", or for all.
Tallies ChooseLevels(const std::optional<std::string>& range) {
    // Not named again: it lasts until this function returns, and so is gone before PlayInProcesses
    // forks.
    const Session session({});
    const LevelList& list = Levels();
    int first = 1;
    int last = Lists::Count(list.preLoopLevels) + Lists::Count(list.loopLevels);
    if (range) {
        // "5-9" gives 5 and 9, while "7" has a single part that is both front and back, so first
        // and last are 7. A part that is no number becomes 0, which the check below turns away.
        const auto ends = Strings::Split(*range, '-');
        first = Strings::ParseInt(ends.front()).value_or(0);
        last = Strings::ParseInt(ends.back()).value_or(0);
        if (ends.size() > 2 || first < 1 || last < first) {
            throw UsageError(fmt::format("--levels needs FIRST-LAST, not \"{}\"", *range));
        }
    }
    if (Failures::Count() > 0) {
        throw PlaytestFailure(fmt::format("{}", fmt::join(Failures::Take(), "\n")));
    }

    Tallies tallies;
    for (int level = first; level <= last; ++level) {
        // Levels count from 1 and the list from 0, so level 1 is read at index 0.
        const LevelData& data = list.GetLevelData(level - 1).levelData;
        tallies[level] = {.difficulty = static_cast<int>(data.difficulty), .moves = data.limit};
    }
    return tallies;
}

// Each play has a folder of its own, such as level-12-seed-3, so that plays running side by side
// do not write over each other's output.
void Play(Trial& trial, SessionOptions options) {
    options.seed = trial.seed;
    options.outFolder /= fmt::format("level-{}-seed-{}", trial.level, trial.seed);
    Session session(options);
    const bool isSound = session.Attempt(fmt::format("levels --levels {} --seeds 1", trial.level), [&] {
        LaunchLevel(session, trial.level);
        BoardPlayer player(session);
        try {
            trial.ending = player.PlayLevel() ? Ending::Won : Ending::Lost;
            trial.movesMade = player.Runner().UsedLimit();
        } catch (const StuckBoard&) {
            // Noted before the rethrow, which lets Attempt see the failure too; the check after
            // Attempt then keeps Stuck apart from Failed.
            trial.ending = Ending::Stuck;
            throw;
        }
    });
    // A level can be won or lost and the attempt still be unsound; such a play counts as Failed,
    // not by its result.
    if (!isSound && trial.ending != Ending::Stuck) {
        trial.ending = Ending::Failed;
    }
}

/// The game keeps class-wide state, so plays run side by side only in processes of their own. Returns whether all of
/// those ended well.
bool PlayInProcesses(std::vector<Trial> trials, int jobs, const SessionOptions& options,
                     const std::function<void(const Trial&)>& report) {
    int ends[2];
    if (pipe(ends) != 0) {
        throw std::system_error(errno, std::generic_category(), "pipe");
    }
    const auto [reading, writing] = ends;
    for (int job = 0; job < jobs; ++job) {
        // The parent goes on to fork the next job. A child gets 0, plays its share and exits
        // below, so it never forks children itself.
        if (fork() != 0) {
            continue;
        }
        close(reading);
        // Deals the trials out in turn: with 3 jobs and 8 trials, job 0 plays 0, 3 and 6, job 1
        // plays 1, 4 and 7, and job 2 plays 2 and 5. A job beyond the number of trials plays none.
        for (int index = job; index < Lists::Count(trials); index += jobs) {
            Play(trials[index], options);
            // Sent as raw bytes, which works because Trial holds only plain values; a string or a
            // pointer in it would mean nothing to the parent.
            if (write(writing, &trials[index], sizeof(Trial)) != sizeof(Trial)) {
                std::exit(EXIT_FAILURE);
            }
        }
        std::exit(EXIT_SUCCESS);
    }

    // The read below meets the end of the pipe only when no process holds the writing end, so
    // without this the parent would wait forever for itself.
    close(writing);
    for (Trial trial; read(reading, &trial, sizeof trial) == sizeof trial;) {
        report(trial);
    }
    close(reading);
    bool endedWell = true;
    // A child that was killed by a signal or exited with an error leaves a status other than 0.
    // The loop ends when no child is left.
    for (int status = 0; wait(&status) > 0;) {
        endedWell &= status == 0;
    }
    return endedWell;
}

// A failed play adds nothing here and shows up as the remainder: of 20 plays with 15 wins, 3
// losses and 1 stuck, Failures gives 1.
void Count(const Trial& trial, Tally& tally) {
    tally.wins += trial.ending == Ending::Won;
    tally.losses += trial.ending == Ending::Lost;
    tally.stuck += trial.ending == Ending::Stuck;
    tally.movesOfWins += trial.ending == Ending::Won ? trial.movesMade : 0;
}

void PrintTable(const Tallies& tallies, int plays) {
    constexpr const char* kGrades[] = {"normal", "hard", "super-hard"};
    constexpr const char* kRow = "{:>5}  {:<10}  {:>5}  {:>5}  {:>4}  {:>4}  {:>12}  {:>5}  {:>8}\n";
    fmt::print(kRow, "level", "difficulty", "moves", "plays", "wins", "%", "moves to win", "stuck", "failures");
    for (const auto& [level, tally] : tallies) {
        // Whole-number division rounds down, so 1 win in 3 plays shows 33. The caller makes sure
        // that plays is at least 1, and a level without wins shows "-" instead of dividing by 0.
        fmt::print(kRow, level, kGrades[tally.difficulty], tally.moves, plays, tally.wins, 100 * tally.wins / plays,
                   tally.wins > 0 ? std::to_string(tally.movesOfWins / tally.wins) : "-", tally.stuck,
                   tally.Failures(plays));
    }
}

void PrintJson(const Tallies& tallies, int plays) {
    Json::Elements rows;
    for (const auto& [level, tally] : tallies) {
        rows.push_back(Json::Object({{"level", level},
                                     {"difficulty", tally.difficulty},
                                     {"plays", plays},
                                     {"wins", tally.wins},
                                     {"stuck", tally.stuck},
                                     {"failures", tally.Failures(plays)}}));
    }
    fmt::print("{}\n", Json::Object({{"levels", Json::Array(std::move(rows))}}).ToString());
}

}  // namespace

// The save counts levels from 0, so number 1 is stored as 0. The launch comes last, after the
// level and its difficulty are set.
void LaunchLevel(Session& session, int number) {
    SaveStore().SetInt(PlayMatch3HolderScriptable::levelIndexSaveKey, number - 1);
    AdaptiveDifficulty().TrySetLevelDifficulty();
    LevelHolder().OnStartLevel();
    session.Launch(SceneNames::kLevel);
}

bool RunLevelTrials(CommandLine& commandLine) {
    const SessionOptions options = SessionOptions::Take(commandLine);
    const std::optional<std::string> range = commandLine.TakeValue("--levels");
    const int seeds = commandLine.TakeInt("--seeds", kDefaultSeeds);
    const int jobs = commandLine.TakeInt("--jobs", 1);
    const bool wantsJson = commandLine.TakeFlag("--json");
    commandLine.Finish();
    if (seeds < 1 || jobs < 1) {
        throw UsageError("--seeds and --jobs need 1 or more");
    }
    if (!options.dataFolder.empty()) {
        throw UsageError("Every play of a level starts from a new save, so --data-dir does not apply");
    }

    Tallies tallies = ChooseLevels(range);
    std::vector<Trial> trials;
    for (const auto& [level, tally] : tallies) {
        // Seeds run on from the one given: --seed 5 --seeds 3 plays 5, 6 and 7.
        for (int seed = options.seed; seed < options.seed + seeds; ++seed) {
            trials.push_back({level, seed});
        }
    }

    int played = 0;
    const bool endedWell = PlayInProcesses(trials, jobs, options, [&](const Trial& trial) {
        constexpr const char* kEndings[] = {"won", "lost", "STUCK", "FAILED"};
        fmt::print("[{}/{}] level {}, seed {}: {} after {} moves\n", ++played, trials.size(), trial.level, trial.seed,
                   kEndings[static_cast<int>(trial.ending)], trial.movesMade);
        std::fflush(stdout);
        Count(trial, tallies.at(trial.level));
    });

    PrintTable(tallies, seeds);
    if (wantsJson) {
        PrintJson(tallies, seeds);
    }
    // A child exits with success even after a stuck or failed play, so the tallies are checked as
    // well: each level's wins and losses must make up all its plays.
    return endedWell &&
           std::ranges::all_of(tallies, [&](const auto& row) { return row.second.wins + row.second.losses == seeds; });
}
