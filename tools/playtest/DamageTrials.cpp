#include "playtest/DamageTrials.hpp"

#include "content/SceneNames.hpp"
#include "content/merge/MergeCatalogue.hpp"
#include "content/services/RemoteRecords.hpp"
#include "framework/prefs/PrefJson.hpp"
#include "match3/engine/data/LevelData.hpp"
#include "match3/engine/data/LevelList.hpp"
#include "merge/board/MergeGridCell.hpp"
#include "merge/catalogue/MergeItemHolderScriptable.hpp"
#include "platform/device/CommandLine.hpp"
#include "platform/scene/Scenes.hpp"
#include "playtest/BoardPlayer.hpp"
#include "playtest/Damage.hpp"
#include "playtest/Gardener.hpp"
#include "playtest/Journey.hpp"
#include "playtest/LateGame.hpp"
#include "playtest/Memory.hpp"
#include "playtest/Monkey.hpp"
#include "playtest/Script.hpp"
#include "playtest/Target.hpp"

#include <cstdlib>
#include <fmt/format.h>
#include <regex>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// An argument for `--only` that picks out this one damage and no other, quoted for a shell.
std::string OnlyThis(const Damage& damage) {
    std::string pattern = "^";
    for (const char character : damage.Name()) {
        if (std::string_view("\\^$.|?*+()[]{}").find(character) != std::string_view::npos) {
            pattern += '\\';
        }
        pattern += character;
    }
    pattern += '$';
    std::string quoted = "'";
    for (const char character : pattern) {
        quoted += character == '\'' ? std::string("'\\''") : std::string(1, character);
    }
    return quoted + "'";
}

constexpr int kDefaultMinutes = 30;
constexpr int kLateLevel = 57;
constexpr int kChores = 3;
constexpr int kMovesBeforeEnding = 2;
constexpr float kSecondsToArrive = 1;
constexpr unsigned kRealSecondsToHang = 120;
constexpr double kMostHeapMegabytes = 200;

/// A game that has been played for a while, and all that it stands on.
struct Specimen {
    StoreEntries save;
    /// With the keys that came and went.
    StoreEntries everSaved;
    Json remoteRecords;
    DateTime time;
    /// The keys that a healthy start leaves as they are.
    StoreKeys restingKeys;
    /// Those that playing on leaves, unless the game deletes their kind in play, such as the item of a cell.
    StoreKeys keysKeptByPlay;
    /// Where each cell of the garden keeps its item.
    StoreKeys gardenKeys;
};

Json RemoteRecords() {
    Json records;
    const auto add = [&](const auto&... holders) { (records.Set(holders.Key(), ToJson(holders.Value())), ...); };
    add(RemoteABTest(), RemoteGift(), RemoteLevels(), RemoteMatch3Factor(), RemoteMonetize(), RemoteDifficultyStage1(),
        RemoteDifficultyStage2(), RemoteDifficultyStage3(), RemoteShop(), RemoteShopBundleOffer(), RemoteSmallData(),
        RemoteUpdate());
    return records;
}

void Restore(Session& session, const StoreEntries& save, const Json& remoteRecords, DateTime time) {
    for (const auto& [key, value] : save) {
        if (const int* integer = std::get_if<int>(&value)) {
            SaveStore().SetInt(key, *integer);
        } else if (const float* real = std::get_if<float>(&value)) {
            SaveStore().SetFloat(key, *real);
        } else {
            SaveStore().SetString(key, std::get<std::string>(value));
        }
    }
    PublishRemoteRecords(session, remoteRecords);
    ManualClock::Current().SetUtcNow(time);
    // The game is to meet it as it comes from the disk.
    session.Quit();
}

void AwaitArrival(Session& session) {
    Expect(session.WaitUntil([] { return Scenes::ActiveName() != SceneNames::kStartUp; }), "the game does not start");
    session.Wait(kSecondsToArrive);
}

bool IsKept(const std::string& key, const StoreEntries& save) {
    const auto entry = SaveStore().Entries().find(key);
    return entry != SaveStore().Entries().end() && entry->second == save.at(key);
}

/// Still there and of the same kind, whatever it holds now.
bool Remains(const std::string& key, const StoreEntries& save) {
    const auto entry = SaveStore().Entries().find(key);
    return entry != SaveStore().Entries().end() && entry->second.index() == save.at(key).index();
}

/// Keys that differ only in a number are of one kind.
std::string KindOf(std::string key) {
    std::erase_if(key, [](char letter) { return letter >= '0' && letter <= '9'; });
    return key;
}

StoreKeys KeptOf(StoreKeys keys, const StoreEntries& save, bool (*isKept)(const std::string&, const StoreEntries&)) {
    std::erase_if(keys, [&](const std::string& key) { return !isKept(key, save); });
    return keys;
}

Specimen GrowSpecimen(Session& session, int minutes) {
    Specimen specimen;
    Monkey monkey(session);
    for (int minute = 0; minute < minutes; ++minute) {
        if (minute == minutes / 2) {
            session.Quit();
            PrepareLateGame(session, kLateLevel);
            StartLiveOperations(session);
        }
        monkey.Play(1);
        specimen.everSaved.insert(SaveStore().Entries().begin(), SaveStore().Entries().end());
    }
    specimen.remoteRecords = RemoteRecords();
    session.Quit();
    specimen.save = SaveStore().Entries();
    specimen.time = DateTime::UtcNow();

    AwaitArrival(session);
    for (const auto& [key, value] : specimen.save) {
        specimen.everSaved[key] = value;
        specimen.restingKeys.insert(key);
    }
    specimen.restingKeys = KeptOf(specimen.restingKeys, specimen.save, IsKept);
    for (const MergeGridCell* cell : Scenes::FindAll<MergeGridCell>(Search::IncludeInactive)) {
        specimen.gardenKeys.insert(cell->saveKey_item());
    }
    Expect(!specimen.gardenKeys.empty(), "the game does not come back to the garden");
    return specimen;
}

std::vector<Damage> DamagesOf(const Specimen& specimen) {
    std::vector<Damage> damages = DamagesOfSave(specimen.everSaved);
    // The save caches the remote records, whose members have their turn below.
    std::erase_if(damages, [&](const Damage& damage) {
        return !specimen.remoteRecords[damage.key].IsNull() && damage.detail.starts_with('.');
    });
    std::ranges::move(DamagesOfRemoteRecords(specimen.remoteRecords), std::back_inserter(damages));
    return damages;
}

/// Whether a healthy game works `key` out from `cause`, such as the hearts from the time of the last refill.
bool FollowsFrom(const std::string& key, const std::string& cause) {
    constexpr std::pair<const char*, const char*> kCausesAndEffects[] = {
        {"IsDefaultLanguageSet", "Language"},
        {"StartedLoadingOnce", "SaveIntCoin|SaveIntGem"},
        {"levelIndex", "MergeTutorial"},
        // The level opens the weekly leaderboard, which then fetches its standings.
        {"levelIndex", "LeaderBoardWeekly"},
        {"HeartStartAt", "SaveIntTimeHeart"},
        {"SaveIntTimeHeart$", "HeartStartAt"},
        {"LeaderBoardWeekly|Profile", "LeaderBoardWeekly"},
        {"AvailabilityWindow", "AvailabilityWindow"},
        {"MergeArea_\\w+Open", "SaveIntAvailableGridCell"},
        {"TimeFinish$", "_state$"},
        // An event whose last round began long enough ago is offered again, or begins a new round, which clears the
        // progress of the last.
        {"TimeStart$", "_state$|_ParticipantRemainCount$|_StageNumberReached$"},
    };
    return key == cause || std::ranges::any_of(kCausesAndEffects, [&](const auto& rule) {
               return std::regex_search(cause, std::regex(rule.first)) &&
                      std::regex_search(key, std::regex(rule.second));
           });
}

/// Of `keys`, which a healthy game keeps until then.
void ExpectOtherKeysKept(const Specimen& specimen, const StoreKeys& keys, const Damage* damage,
                         bool (*isKept)(const std::string&, const StoreEntries&), std::string_view what) {
    StoreKeys changed = keys;
    std::erase_if(changed, [&](const std::string& key) {
        return isKept(key, specimen.save) || (damage && FollowsFrom(key, damage->key));
    });
    Expect(changed.empty(), fmt::format("other keys have {}: {}", what, fmt::join(changed, ", ")));
}

Match3Runner& PlayIntoLevel(Session& session, Journey& journey) {
    journey.PlayUntil(
        [] { return Scenes::ActiveName() == SceneNames::kLevel && NewestBoard() && !NewestBoard()->IsFinishing(); });
    BoardPlayer player(session);
    Expect(player.Runner().CurrentLimit() > 0, "the level has no moves");
    const int movesMade = player.Runner().UsedLimit();
    // The first move is made even when it is the last one.
    for (int move = 0; move < kMovesBeforeEnding && (move == 0 || player.Runner().CurrentLimit() > 1); ++move) {
        player.PlayMove();
    }
    player.Settle();
    Expect(player.Runner().UsedLimit() > movesMade, "the level takes no move");
    return player.Runner();
}

/// Some work in the garden that changes what it saves, such as an item carried towards another. A garden kept full of
/// what cannot be merged leaves only a sale to make room.
void TendGarden(Gardener& gardener) {
    const StoreEntries before = SaveStore().Entries();
    const auto sells = [&] {
        return std::ranges::any_of(Gardener::ItemsInReach(), [&](const auto& cell) { return gardener.Sell(*cell); });
    };
    Expect((gardener.DoChore() || sells()) && SaveStore().Entries() != before, "nothing can be done in the garden");
}

/// By taking the level's goals away.
void WinAtOnce(Match3Runner& runner) {
    runner.CleanUpTargets();
    runner.loadedLevel->levelData.targetDatas.clear();
    runner.SetCurrentLimit(0);
}

/// What the player's hand did in the garden.
struct GardenWork {
    int mostItemsTaken = 0;
    StoreKeys cellsTouched;
};

GardenWork PlayOn(Session& session) {
    Journey journey(session, {.mostChores = kChores});
    PlayIntoLevel(session, journey).SetCurrentLimit(0);
    WinAtOnce(PlayIntoLevel(session, journey));
    journey.PlayUntil([] { return Scenes::ActiveName() == SceneNames::kHome && Target("PlayButton").IsReachable(); });
    TendGarden(journey.Gardening());
    return {journey.Gardening().MostItemsTaken(), journey.Gardening().CellsTouched()};
}

/// The garden's items as the save keeps them, by their cells' keys. The damaged one is left aside.
StoreEntries GardenItems(const Specimen& specimen, const Damage* damage) {
    StoreEntries items;
    for (const std::string& key : specimen.gardenKeys) {
        const auto item = SaveStore().Entries().find(key);
        if ((!damage || key != damage->key) && item != SaveStore().Entries().end()) {
            items.insert(*item);
        }
    }
    return items;
}

/// A finished powerup box pays itself out a moment after the garden has loaded it.
bool PaysOut(const std::string& key) {
    const std::optional<MergeItemInfoClass> item = PrefJson::TryLoad<MergeItemInfoClass>(key);
    return item && item->type == MergeItemEnum::PowerupBox && MergeCatalogue().IsItemMax(*item);
}

/// Plays on, and expects the garden to keep every item that the player has not touched, and to have lost no more
/// items than the player took: a game that forgets one, or rewrites the garden from what it failed to read, fails here.
void PlayOnKeepingGarden(Session& session, const Specimen& specimen, const Damage* damage) {
    const StoreEntries before = GardenItems(specimen, damage);
    StoreKeys boxes;
    for (const auto& [key, value] : before) {
        if (PaysOut(key)) {
            boxes.insert(key);
        }
    }
    const GardenWork work = PlayOn(session);
    const StoreEntries after = GardenItems(specimen, damage);

    const auto lost = std::ssize(before) - std::ssize(after);
    const auto mostTaken = std::ssize(boxes) + work.mostItemsTaken;
    Expect(lost <= mostTaken, fmt::format("the garden has lost {} of its {} items while playing on, and the player "
                                          "took {} at most",
                                          lost, before.size(), mostTaken));
    std::vector<std::string> changed;
    for (const auto& [key, value] : before) {
        const auto now = after.find(key);
        if (!work.cellsTouched.contains(key) && !boxes.contains(key) && (now == after.end() || now->second != value)) {
            changed.push_back(key);
        }
    }
    Expect(changed.empty(), fmt::format("items that the player left alone have changed or gone while playing on: {}",
                                        fmt::join(changed, ", ")));
}

void Restore(Session& session, const Specimen& specimen, const Damage& damage) {
    StoreEntries save = specimen.save;
    Json remoteRecords = specimen.remoteRecords;
    if (damage.place == Damage::Place::Save) {
        save[damage.key] = damage.value;
    } else {
        remoteRecords.Set(damage.key, Json::Parse(std::get<std::string>(damage.value)));
    }
    Restore(session, save, remoteRecords, specimen.time);
}

/// Plays on from the specimen as a trial does, undamaged, to learn which keys playing on leaves in place.
bool LearnKeysKeptByPlay(Specimen& specimen, const SessionOptions& options, int minutes) {
    Session session(options);
    return session.Attempt(fmt::format("damage --minutes {}", minutes), [&] {
        Restore(session, specimen.save, specimen.remoteRecords, specimen.time);
        AwaitArrival(session);
        ExpectOtherKeysKept(specimen, specimen.restingKeys, nullptr, IsKept, "changed at a second start");
        PlayOnKeepingGarden(session, specimen, nullptr);
        std::set<std::string> deletedKinds;
        for (const auto& [key, value] : specimen.everSaved) {
            if (!specimen.save.contains(key)) {
                deletedKinds.insert(KindOf(key));
            }
        }
        // A merge or a sale empties a cell, though the play that filled the save may have kept the garden full: the
        // garden's items are watched apart.
        for (const std::string& key : specimen.gardenKeys) {
            deletedKinds.insert(KindOf(key));
        }
        specimen.keysKeptByPlay = KeptOf(specimen.restingKeys, specimen.save, Remains);
        std::erase_if(specimen.keysKeptByPlay,
                      [&](const std::string& key) { return deletedKinds.contains(KindOf(key)); });
    });
}

bool Survives(const Specimen& specimen, const Damage& damage, const SessionOptions& options, int minutes) {
    Session session(options);
    return session.Attempt(fmt::format("damage --minutes {} --only {}", minutes, OnlyThis(damage)), [&] {
        Restore(session, specimen, damage);
        AwaitArrival(session);
        ExpectOtherKeysKept(specimen, specimen.restingKeys, &damage, IsKept, "changed at the start");
        PlayOnKeepingGarden(session, specimen, &damage);
        // What is played differs with the damage, and so may the values that it leaves.
        ExpectOtherKeysKept(specimen, specimen.keysKeptByPlay, &damage, Remains, "gone while playing on");
        Expect(HeapMegabytes() < kMostHeapMegabytes, fmt::format("the game holds {:.0f} MB", HeapMegabytes()));
    });
}

/// Each in a process of its own, so that a crash or a hang is one more result. Returns how many went wrong.
int TryEach(const std::vector<Damage>& damages, int jobs, const std::function<bool(const Damage&)>& survives) {
    std::map<pid_t, const Damage*> running;
    int finished = 0;
    int failures = 0;
    for (auto next = damages.begin(); next != damages.end() || !running.empty();) {
        if (next != damages.end() && std::ssize(running) < jobs) {
            std::fflush(stdout);
            const pid_t child = fork();
            Expect(child >= 0, "no process can be started");
            if (child == 0) {
                alarm(kRealSecondsToHang);
                std::exit(survives(*next) ? EXIT_SUCCESS : EXIT_FAILURE);
            }
            running[child] = &*next++;
        } else if (int status = 0; const auto ended = running.extract(wait(&status))) {
            const char* mishap = WIFEXITED(status) ? "FAILED" : WTERMSIG(status) == SIGALRM ? "HUNG" : "CRASHED";
            fmt::print("[{}/{}] {}: {}\n", ++finished, damages.size(), ended.mapped()->Name(),
                       status == 0 ? "survived" : mishap);
            failures += status != 0;
        }
    }
    return failures;
}

}  // namespace

bool RunDamageTrials(CommandLine& commandLine) {
    const SessionOptions options = SessionOptions::Take(commandLine);
    const int minutes = commandLine.TakeInt("--minutes", kDefaultMinutes);
    const std::string only = commandLine.TakeValue("--only").value_or("");
    const int every = commandLine.TakeInt("--every", 1);
    const int jobs = commandLine.TakeInt("--jobs", 1);
    const bool isListing = commandLine.TakeFlag("--list");
    commandLine.Finish();
    if (std::min({minutes, every, jobs}) < 1) {
        throw UsageError("--minutes, --every and --jobs need 1 or more");
    }
    if (!options.dataFolder.empty()) {
        throw UsageError("Every damage is done to a save of its own, so --data-dir does not apply");
    }

    // The software driver draws with threads of its own, which a forked trial lacks: the screenshot of a failure would
    // wait for them for ever.
    setenv("LP_NUM_THREADS", "0", /*overwrite=*/1);
    Specimen specimen;
    if (Session session(options); !session.Attempt(fmt::format("damage --minutes {}", minutes),
                                                   [&] { specimen = GrowSpecimen(session, minutes); })) {
        return false;
    }
    std::regex wanted;
    try {
        wanted = std::regex(only);
    } catch (const std::regex_error& error) {
        throw UsageError(fmt::format("--only {} is not a regular expression: {}", only, error.what()));
    }
    std::vector<Damage> damages;
    for (int matches = 0; Damage & damage : DamagesOf(specimen)) {
        if (std::regex_search(damage.Name(), wanted) && matches++ % every == 0) {
            damages.push_back(std::move(damage));
        }
    }
    if (isListing) {
        for (const Damage& damage : damages) {
            fmt::print("{}\n", damage.Name());
        }
        fmt::print("{} damages\n", damages.size());
        return !damages.empty();
    }
    if (!LearnKeysKeptByPlay(specimen, options, minutes)) {
        return false;
    }
    const int failures =
        TryEach(damages, jobs, [&](const Damage& damage) { return Survives(specimen, damage, options, minutes); });
    fmt::print(
        "{} damages to a save of {} keys ({} watched from the start, {} also while playing on) and {} remote "
        "records: {} went wrong\n",
        damages.size(), specimen.everSaved.size(), specimen.restingKeys.size(), specimen.keysKeptByPlay.size(),
        specimen.remoteRecords.AsObject().size(), failures);
    return !damages.empty() && failures == 0;
}
