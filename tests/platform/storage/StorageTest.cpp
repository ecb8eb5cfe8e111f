/*
 * Puts the save, the settings, the journal and the data folder through kills, full disks, damaged
 * files and links, and checks what is left on disk. A KeyValueStore holds the entries in memory
 * and passes its changes to a SaveFile at each flush; the save is an SQLite database with a
 * write-ahead log beside it. Launch() ends the run before it and installs the services on the
 * test's folder, while OpenSave() reads the same file through a store of its own, to see what has
 * really arrived. Stamps in the file and the log decide whether a log found beside a save is
 * replayed.
 */
#include "platform/core/Clock.hpp"
#include "platform/core/Failures.hpp"
#include "platform/core/Services.hpp"
#include "platform/device/DeviceServices.hpp"
#include "platform/device/Journal.hpp"
#include "platform/storage/DataFolder.hpp"
#include "platform/storage/SaveFile.hpp"
#include "platform/storage/SaveFileStamp.hpp"
#include "platform/storage/SettingsFile.hpp"
#include "support/GameTest.hpp"

#include <csignal>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class StorageTest : public GameTest {
protected:
    // The services of the run work in the test's folder, so they are ended before the `scratch`
    // member is destroyed.
    void TearDown() override { Restart(); }

    void Launch() {
        // Ends the old run first: while it holds the folder, a second one is refused as another
        // copy.
        Restart();
        InstallStorageAndNetwork(folder);
    }

    KeyValueStore OpenSave() const { return KeyValueStore(std::make_unique<SaveFile>(savePath)); }

    // Must stay above the two paths, which are made from it in the order of declaration.
    DataFolder scratch;
    const fs::path folder = scratch.Path();
    const fs::path savePath = folder / "save.sqlite";
};

}  // namespace

TEST_F(StorageTest, QuittingSavesEveryKindOfEntry) {
    Launch();
    SaveStore().SetInt("gone", 1);
    // Puts "gone" on disk, so that the deletion below has to reach the file too and not just the
    // memory.
    SaveStore().Flush();
    SaveStore().SetInt("coins", -7);
    SaveStore().SetFloat("volume", 2);
    // The key is a piece of SQL and must come back as plain text; the value must stay a string
    // though it looks like a number.
    SaveStore().SetString("'); DROP TABLE entries; --", "12");
    SaveStore().SetString("empty", "");
    SaveStore().DeleteKey("gone");
    const StoreEntries written = SaveStore().Entries();

    // There was no flush since the last changes: ending the run has to write them.
    Launch();
    EXPECT_EQ(SaveStore().Entries(), written);
    // An entry of another kind counts as missing, so the fallback is returned.
    EXPECT_EQ(SaveStore().GetInt("volume", 9), 9);
}

TEST_F(StorageTest, AKillLeavesTheLastFlushWhole) {
    for (int round = 0; round < 5; ++round) {
        // Through this pipe the child tells that its first flush is done, so that the kill does
        // not come before there is anything to find.
        int firstFlush[2];
        ASSERT_EQ(pipe(firstFlush), 0);
        const pid_t game = fork();
        if (game == 0) {
            KeyValueStore store = OpenSave();
            // The byte is written after the body has run, hence after a flush, and `hasTold` keeps
            // it to one. The loop has no end, so the child never goes on into the rest of the
            // test.
            for (bool hasTold = false;; hasTold = hasTold || write(firstFlush[1], "!", 1) == 1) {
                store.SetInt("paid", store.GetInt("paid") + 1);
                // A value of many pages that changes with each flush, to give the kill a long
                // write to fall into.
                store.SetString("padding", std::string(20'000, static_cast<char>('a' + store.GetInt("paid") % 26)));
                store.SetInt("received", store.GetInt("paid"));
                store.Flush();
            }
        }
        // With this end closed, the read below returns 0 if the child dies early, instead of
        // waiting forever.
        close(firstFlush[1]);
        char told = 0;
        EXPECT_EQ(read(firstFlush[0], &told, 1), 1);
        close(firstFlush[0]);
        // From 0 to 2.8 ms, so that the rounds cut the child off at different points.
        usleep(700 * round);
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);

        const KeyValueStore store = OpenSave();
        // Each round goes on from the save of the one before and flushes at least once, so "paid"
        // is at least 1 after round 0 and 5 after round 4.
        EXPECT_GT(store.GetInt("paid"), round);
        // The two are set one after the other but flushed together; a difference would mean that
        // half a flush was kept.
        EXPECT_EQ(store.GetInt("received"), store.GetInt("paid"));
    }
}

TEST_F(StorageTest, EveryDamagedSaveIsSetAside) {
    Launch();
    SaveStore().SetString("story", std::string(50'000, 'x'));
    Restart();
    // The story alone is 50,000 bytes, so this cut leaves a proper beginning with most of its
    // pages gone.
    const std::string truncated = ReadWholeFile(savePath)->substr(0, 9000);

    for (const std::string& damaged : {truncated, std::string("this is no database at all")}) {
        WriteWholeFile(savePath, damaged);
        EXPECT_TRUE(OpenSave().Entries().empty());
        ExpectFailure("It is kept as");
    }
    // The damaged bytes are kept unchanged, and the second file takes the next number instead of
    // replacing the first.
    EXPECT_EQ(ReadWholeFile(folder / "save.sqlite.damaged-1"), truncated);
    EXPECT_TRUE(fs::exists(folder / "save.sqlite.damaged-2"));
}

TEST_F(StorageTest, AFailedWriteIsReportedAndTriedAgain) {
    KeyValueStore store = OpenSave();
    store.SetInt("gems", 40);

    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Only the soft limit falls to 0. The hard one keeps its value, as an ordinary process could
    // not raise it again.
    const rlimit diskFull{0, roomy.rlim_max};
    Log::SetSink([](LogLevel, std::string_view) {});
    // By default this signal ends the process; ignored, it lets the write fail with an error that
    // the store can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &diskFull);
    store.Flush();
    setrlimit(RLIMIT_FSIZE, &roomy);
    ExpectFailure("Progress was not saved");
    EXPECT_FALSE(OpenSave().HasKey("gems"));

    // The store does not try again before this delay has passed. The change is still held in
    // memory, so the next flush writes it without being set anew.
    ManualClock::Current().Advance(KeyValueStore::kFirstRetry);
    store.Flush();
    EXPECT_EQ(OpenSave().GetInt("gems"), 40);
}

TEST_F(StorageTest, RefusesASecondCopyAndAFolderThatCannotBeMade) {
    Launch();
    EXPECT_THAT([&] { DataFolder second(folder); }, ThrowsMessage<StorageError>(HasSubstr("another copy")));
    // The save is a file, so no folder can be made inside it.
    EXPECT_THAT([&] { DataFolder(savePath / "inside"); }, ThrowsMessage<StorageError>(HasSubstr("cannot write")));
}

TEST_F(StorageTest, ReadsGroupedSettingsAndRefusesBrokenOnes) {
    const fs::path path = folder / "settings.json";
    // A missing file is an error as well, not an empty set of settings.
    EXPECT_THROW(SettingsFile{path}, StorageError);
    for (const char* broken : {R"({"key": "secret)", R"({"backend": {"url": 5}})", "[]"}) {
        WriteWholeFile(path, broken);
        // The first text is cut off right after its key, and the message must not quote what it
        // read there.
        EXPECT_THAT([&] { SettingsFile{path}; }, ThrowsMessage<StorageError>(Not(HasSubstr("secret")))) << broken;
    }

    WriteWholeFile(path, R"({"backend": {"url": "http://garden"}, "key": ""})");
    Launch();
    EXPECT_EQ(SettingsFile::Current().Get("backend.url"), "http://garden");
    // An empty value counts as not set, so the fallback is used.
    EXPECT_EQ(SettingsFile::Current().Get("key", "none"), "none");
}

TEST_F(StorageTest, SettingsAreReadOnlyFromARegularFileOfModestSize) {
    const fs::path pipe = folder / "pipe.json";
    // Nobody writes to this pipe, so simply opening it to read would wait forever.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const fs::path huge = folder / "huge.json";
    // Valid JSON followed by 2 MiB of spaces, so that its size is the only ground for refusing it.
    std::ofstream(huge) << "{}" << std::string(2 * 1024 * 1024, ' ');
    const std::pair<fs::path, const char*> cases[] = {
        {pipe, "a pipe"}, {"/dev/zero", "a device"}, {folder, "a folder"}, {huge, "more than"}};
    for (const auto& [path, reason] : cases) {
        EXPECT_THAT([&] { SettingsFile{path}; },
                    ThrowsMessage<StorageError>(testing::AllOf(HasSubstr(reason), HasSubstr(path.string()))))
            << path;
    }

    // One named on the command line may be a link, as the player chose it; the data folder's own may not.
    const fs::path elsewhere = scratch.Path().parent_path() / fs::path(folder.filename().string() + "-settings.json");
    // Lies beside the test's folder, not in it, and is therefore removed by hand at the end. It
    // bears the folder's name to keep it apart from those of other tests.
    WriteWholeFile(elsewhere, R"({"backend": {"url": "http://elsewhere"}})");
    fs::create_symlink(elsewhere, folder / "linked.json");
    EXPECT_EQ(SettingsFile(folder / "linked.json").Get("backend.url"), "http://elsewhere");
    // Renaming moves the link itself and not its target, so settings.json is now a link.
    fs::rename(folder / "linked.json", folder / "settings.json");
    EXPECT_THAT([&] { Launch(); }, ThrowsMessage<StorageError>(HasSubstr("symbolic link")));
    fs::remove(elsewhere);
}

TEST_F(StorageTest, TheJournalStaysBoundedAndKeepsTheNewestLines) {
    constexpr std::uintmax_t kMaxBytes = 1000;
    Journal journal(folder / "journal.jsonl", kMaxBytes);
    for (int line = 1; line <= 100; ++line) {
        journal.Record("test", "line", {{"number", line}});
    }

    EXPECT_LE(fs::file_size(folder / "journal.jsonl"), kMaxBytes);
    // A hundred lines are far more than 1000 bytes, so the journal must have moved its older lines
    // here at least once. Each of the two files keeps to the limit by itself.
    EXPECT_LE(fs::file_size(folder / "journal.jsonl.old"), kMaxBytes);
    EXPECT_THAT(*ReadWholeFile(folder / "journal.jsonl"), testing::EndsWith("{\"number\":100}}\n"));
}

namespace {

/// The files that a kill would leave of a save just after these writes, each flushed: the file and its log.
struct KilledSave {
    std::string file;
    std::string log;
};

// Both files are read while the store is still open, as they would lie after a kill. The store
// closes only after the result is made, and closing brings the log into the file, so afterwards
// `path` holds a save that was ended properly.
KilledSave WriteAndKill(const fs::path& path, const std::vector<std::pair<std::string, std::string>>& writes) {
    KeyValueStore store(std::make_unique<SaveFile>(path));
    for (const auto& [key, value] : writes) {
        store.SetString(key, value);
        store.Flush();
    }
    return {*ReadWholeFile(path), ReadWholeFile(path.string() + "-wal").value_or("")};
}

}  // namespace

TEST_F(StorageTest, OnlyTheSavesOwnLogIsReplayed) {
    const KilledSave other = WriteAndKill(folder / "other.sqlite", {{"coins", "5300"}, {"name", "Bahram"}});
    const KilledSave firstRun = WriteAndKill(folder / "new.sqlite", {{"coins", "0"}, {"name", "Ana"}});
    // Read after that run has closed, so it holds all of the first run's writes.
    const std::string backup = *ReadWholeFile(folder / "new.sqlite");
    // A run between the backup and the later one. Without it the later log would follow directly
    // on the backup and could rightly be replayed over it.
    WriteAndKill(folder / "new.sqlite", {{"coins", "10"}});
    const KilledSave laterRun = WriteAndKill(folder / "new.sqlite", {{"coins", "20"}, {"name", "Ana Banu"}});
    const std::string latest = *ReadWholeFile(folder / "new.sqlite");
    // The same save as it was before saves had identities: both numbers of its header at 0.
    std::string old = latest;
    // In SQLite's header the user version stands at byte 60 and the application id at byte 68,
    // four bytes each.
    for (const std::size_t stampAt : {60, 68}) {
        old.replace(stampAt, 4, 4, '\0');
    }
    WriteWholeFile(folder / "old.sqlite", old);
    const KilledSave oldFirstRun = WriteAndKill(folder / "old.sqlite", {{"name", "Ana Banu Khanum"}});

    struct Case {
        const char* story;
        std::string file;
        std::string log;
        StoreEntries opened;
        bool isLogSetAside;
    };
    // A log replayed by mistake would show in the entries: the other save's as 5300 coins and the
    // name Bahram, the later run's as 20 coins over the backup's 0.
    const Case cases[] = {
        {"a new save's own log, after a kill", firstRun.file, firstRun.log, {{"coins", "0"}, {"name", "Ana"}}, false},
        {"the save's own log, after a kill",
         laterRun.file,
         laterRun.log,
         {{"coins", "20"}, {"name", "Ana Banu"}},
         false},
        {"another save's log", latest, other.log, {{"coins", "20"}, {"name", "Ana Banu"}}, true},
        {"a backup of the save, with the log of a later run",
         backup,
         laterRun.log,
         {{"coins", "0"}, {"name", "Ana"}},
         true},
        {"an old save's own log, after the kill of the run that gave it an identity",
         oldFirstRun.file,
         oldFirstRun.log,
         {{"coins", "20"}, {"name", "Ana Banu Khanum"}},
         false},
        {"a new save's log, under an old one", old, other.log, {{"coins", "20"}, {"name", "Ana Banu"}}, true},
    };
    for (const Case& test : cases) {
        // What the case before has left must go: a stale index or log would mix with this save,
        // and an older stray log would be taken for this case's.
        for (const char* left : {"-wal", "-shm", "-wal.stray-1"}) {
            fs::remove(savePath.string() + left);
        }
        WriteWholeFile(savePath, test.file);
        WriteWholeFile(savePath.string() + "-wal", test.log);

        EXPECT_EQ(OpenSave().Entries(), test.opened) << test.story;
        // Compared as a whole, so that a difference does not print pages of bytes.
        const auto aside = ReadWholeFile(savePath.string() + "-wal.stray-1");
        EXPECT_EQ(aside.has_value(), test.isLogSetAside) << test.story;
        EXPECT_TRUE(!aside || *aside == test.log) << test.story;
        if (test.isLogSetAside) {
            ExpectFailure("was not applied");
        }
    }
}

TEST(SaveFileStamp, ALogBelongsWhenItCarriesTheFileOnFromWhereItStands) {
    constexpr std::uint32_t kOurs = 7;
    constexpr std::uint32_t kTheirs = 9;
    // Builds the stamps of a log: how many transactions it holds and the stamps of its first and
    // last. Each stamp is an identity and a count of writes.
    const auto log = [](int transactions, SaveStamp first, SaveStamp last) {
        return LogStamps{.transactions = transactions, .first = first, .last = last};
    };
    struct Case {
        const char* story;
        SaveStamp file;
        LogStamps log;
        bool belongs;
    };
    // With the same identity, a log belongs if it begins no later than one past the file's count
    // and ends no earlier than that count. Over a file at 5, a log from 6 to 9 belongs, while one
    // from 12 to 15 leaves 6 to 11 missing. Under a file at 9, a log that ends at 5 is behind it.
    const Case cases[] = {
        {"an empty log", {kOurs, 5}, {}, true},
        {"the writes after the file's last", {kOurs, 5}, log(4, {kOurs, 6}, {kOurs, 9}), true},
        {"a kill inside a checkpoint, which had copied page 1", {kOurs, 9}, log(4, {kOurs, 6}, {kOurs, 9}), true},
        {"another save's writes", {kOurs, 5}, log(4, {kTheirs, 6}, {kTheirs, 9}), false},
        {"a later run's, over a backup", {kOurs, 5}, log(4, {kOurs, 12}, {kOurs, 15}), false},
        {"an earlier run's, under a newer file", {kOurs, 9}, log(3, {kOurs, 3}, {kOurs, 5}), false},
        {"a log from before identities, under a file that has one", {kOurs, 5}, log(3, {0, 0}, {0, 0}), false},
        {"a save from before identities, and its log", {0, 0}, log(2, {0, 0}, {0, 0}), true},
        {"the same, with writes that left page 1 alone", {0, 0}, LogStamps{.transactions = 2}, true},
        {"the first run that gives an old save its identity", {0, 0}, log(3, {0, 0}, {kOurs, 2}), true},
        {"the same, with no older writes in the log", {0, 0}, log(3, {kOurs, 0}, {kOurs, 2}), true},
        {"another save's writes, under a save from before identities",
         {0, 0},
         log(4, {kTheirs, 40}, {kTheirs, 43}),
         false},
        {"another save's first run, under a save from before identities",
         {0, 0},
         log(2, {kTheirs, 0}, {kTheirs, 1}),
         false},
    };
    // The third argument matters for a file with identity 0: a log that ends with 7 comes from the
    // run that gave this save its identity, one that ends with 9 from a different save.
    for (const Case& test : cases) {
        // A file from before identities is to be given ours.
        EXPECT_EQ(LogBelongsToFile(test.file, test.log, kOurs), test.belongs) << test.story;
    }
}

TEST_F(StorageTest, NothingInTheFolderIsOpenedThroughALink) {
    DataFolder elsewhere;
    struct Case {
        const char* name;
        const char* setAsideAs;
    };
    for (const Case link :
         {Case{"save.sqlite", "save.sqlite.damaged-1"}, Case{"save.sqlite-wal", "save.sqlite-wal.link-1"},
          Case{"save.sqlite-shm", "save.sqlite-shm.link-1"}, Case{"journal.jsonl", "journal.jsonl.link-1"},
          Case{"lock", "lock.link-1"}}) {
        Launch();
        SaveStore().SetInt("coins", 40);
        Restart();
        fs::remove(folder / link.name);
        // The link points at a file that does not exist. Writing through it would create that
        // file, so a folder that is still empty proves that no link was followed.
        fs::create_symlink(elsewhere.Path() / link.name, folder / link.name);

        Launch();
        SaveStore().SetInt("gems", 5);
        SaveStore().Flush();
        Journal::Current().Record("test", "line");
        ExpectFailure("is a symbolic link, which the game never follows");

        EXPECT_TRUE(fs::is_empty(elsewhere.Path())) << link.name;
        EXPECT_TRUE(fs::is_symlink(folder / link.setAsideAs)) << link.name;
        // Only a link in place of the save itself costs the coins, as the real file was removed
        // above; in the other cases the save is still there. The string_view makes this a
        // comparison of text and not of pointers.
        EXPECT_EQ(SaveStore().GetInt("coins"), link.name == std::string_view("save.sqlite") ? 0 : 40) << link.name;
        Restart();
        fs::remove(folder / link.setAsideAs);
    }
}

TEST_F(StorageTest, AFullDiskIsReportedOnceAndTriedAgainLessAndLessOften) {
    class CountingSave final : public StoreBackend {
    public:
        CountingSave(fs::path path, int& writes) : file_(std::move(path)), writes_(writes) {}
        StoreEntries Load() override { return file_.Load(); }
        void Write(const StoreEntries& entries, const StoreKeys& changedKeys) override {
            // Counted before the write is tried, so that writes that fail count too.
            ++writes_;
            file_.Write(entries, changedKeys);
        }

    private:
        SaveFile file_;
        int& writes_;
    };
    int writes = 0;
    Services::Provide<KeyValueStore>(std::make_unique<KeyValueStore>(std::make_unique<CountingSave>(savePath, writes)));
    CaptureLog();

    // A disk that takes no more bytes: every file may grow by none.
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    const rlimit full{0, roomy.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    // Twenty seconds at 60 frames each, with a change and a request to flush in every frame, so
    // that only the store's own waiting keeps the number of writes down.
    for (int frame = 0; frame < 20 * 60; ++frame) {
        SaveStore().SetInt("coins", frame);
        SaveStore().FlushAtFrameEnd();
        StepFrames();
    }
    setrlimit(RLIMIT_FSIZE, &roomy);
    // At 0 s, 1 s, 3 s, 7 s and 15 s.
    EXPECT_EQ(writes, 5);
    // Five writes failed, but the player's trouble is one and is reported once.
    EXPECT_EQ(Failures::Count(), 1);
    ExpectFailure("Progress was not saved");

    // The waits double: 1, 2, 4 and 8 seconds, then 16, so the sixth try falls at 31 s. These 17
    // seconds lead from 20 to 37 and take it in.
    StepSeconds(17);
    EXPECT_EQ(writes, 6);
    EXPECT_FALSE(SaveStore().HasUnflushedChanges());
    EXPECT_THAT(logLines, Contains(HasSubstr("saved again, after 5 writes that failed")));
    // The value of the last frame, 1199, and not the one that was current when the first write
    // failed.
    EXPECT_EQ(OpenSave().GetInt("coins"), 20 * 60 - 1);
}

TEST_F(StorageTest, TheJournalBeginsALineOfItsOwnAfterOneCutShort) {
    const fs::path file = folder / "journal.jsonl";
    // Ends in the middle of a string and without a line break, as a kill during a write would
    // leave it.
    const std::string torn = R"({"time":"2026-03-02T12:00:00Z","source":"Fireb)";
    WriteWholeFile(file, torn);
    Journal(file).Record("test", "line");
    // The file now ends with a whole line, so the second journal must not add a break of its own;
    // an empty line would make four.
    Journal(file).Record("test", "another");

    std::istringstream text(*ReadWholeFile(file));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) {
        lines.push_back(line);
    }
    // Asserted, not just expected, since the lines are indexed below.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], torn);
    EXPECT_EQ(Json::Parse(lines[2])["event"].AsString(), "another");
}
