#include "platform/device/DeviceServices.hpp"
#include "platform/device/Journal.hpp"
#include "platform/storage/DataFolder.hpp"
#include "platform/storage/SaveFile.hpp"
#include "platform/storage/SettingsFile.hpp"
#include "support/GameTest.hpp"

#include <csignal>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class StorageTest : public GameTest {
protected:
    void TearDown() override { Restart(); }

    void Launch() {
        Restart();
        InstallStorageAndNetwork(folder);
    }

    KeyValueStore OpenSave() const { return KeyValueStore(std::make_unique<SaveFile>(savePath)); }

    DataFolder scratch;
    const fs::path folder = scratch.Path();
    const fs::path savePath = folder / "save.sqlite";
};

}  // namespace

TEST_F(StorageTest, QuittingSavesEveryKindOfEntry) {
    Launch();
    SaveStore().SetInt("gone", 1);
    SaveStore().Flush();
    SaveStore().SetInt("coins", -7);
    SaveStore().SetFloat("volume", 2);
    SaveStore().SetString("'); DROP TABLE entries; --", "12");
    SaveStore().SetString("empty", "");
    SaveStore().DeleteKey("gone");
    const StoreEntries written = SaveStore().Entries();

    Launch();
    EXPECT_EQ(SaveStore().Entries(), written);
    EXPECT_EQ(SaveStore().GetInt("volume", 9), 9);
}

TEST_F(StorageTest, AKillLeavesTheLastFlushWhole) {
    for (int round = 0; round < 5; ++round) {
        int firstFlush[2];
        ASSERT_EQ(pipe(firstFlush), 0);
        const pid_t game = fork();
        if (game == 0) {
            KeyValueStore store = OpenSave();
            for (bool hasTold = false;; hasTold = hasTold || write(firstFlush[1], "!", 1) == 1) {
                store.SetInt("paid", store.GetInt("paid") + 1);
                store.SetString("padding", std::string(20'000, static_cast<char>('a' + store.GetInt("paid") % 26)));
                store.SetInt("received", store.GetInt("paid"));
                store.Flush();
            }
        }
        close(firstFlush[1]);
        char told = 0;
        EXPECT_EQ(read(firstFlush[0], &told, 1), 1);
        close(firstFlush[0]);
        usleep(700 * round);
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);

        const KeyValueStore store = OpenSave();
        EXPECT_GT(store.GetInt("paid"), round);
        EXPECT_EQ(store.GetInt("received"), store.GetInt("paid"));
    }
}

TEST_F(StorageTest, EveryDamagedSaveIsSetAside) {
    Launch();
    SaveStore().SetString("story", std::string(50'000, 'x'));
    Restart();
    const std::string truncated = ReadWholeFile(savePath)->substr(0, 9000);

    for (const std::string& damaged : {truncated, std::string("this is no database at all")}) {
        WriteWholeFile(savePath, damaged);
        EXPECT_TRUE(OpenSave().Entries().empty());
        ExpectFailure("It is kept as");
    }
    EXPECT_EQ(ReadWholeFile(folder / "save.sqlite.damaged-1"), truncated);
    EXPECT_TRUE(fs::exists(folder / "save.sqlite.damaged-2"));
}

TEST_F(StorageTest, AFailedWriteIsReportedAndTriedAgain) {
    KeyValueStore store = OpenSave();
    store.SetInt("gems", 40);

    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    const rlimit diskFull{0, roomy.rlim_max};
    Log::SetSink([](LogLevel, std::string_view) {});
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &diskFull);
    store.Flush();
    setrlimit(RLIMIT_FSIZE, &roomy);
    ExpectFailure("Progress was not saved");
    EXPECT_FALSE(OpenSave().HasKey("gems"));

    store.Flush();
    EXPECT_EQ(OpenSave().GetInt("gems"), 40);
}

TEST_F(StorageTest, RefusesASecondCopyAndAFolderThatCannotBeMade) {
    Launch();
    EXPECT_THAT([&] { DataFolder second(folder); }, ThrowsMessage<StorageError>(HasSubstr("another copy")));
    EXPECT_THAT([&] { DataFolder(savePath / "inside"); }, ThrowsMessage<StorageError>(HasSubstr("cannot write")));
}

TEST_F(StorageTest, ReadsGroupedSettingsAndRefusesBrokenOnes) {
    const fs::path path = folder / "settings.json";
    EXPECT_THROW(SettingsFile{path}, StorageError);
    for (const char* broken : {R"({"key": "secret)", R"({"backend": {"url": 5}})", "[]"}) {
        WriteWholeFile(path, broken);
        EXPECT_THAT([&] { SettingsFile{path}; }, ThrowsMessage<StorageError>(Not(HasSubstr("secret")))) << broken;
    }

    WriteWholeFile(path, R"({"backend": {"url": "http://garden"}, "key": ""})");
    Launch();
    EXPECT_EQ(SettingsFile::Current().Get("backend.url"), "http://garden");
    EXPECT_EQ(SettingsFile::Current().Get("key", "none"), "none");
}

TEST_F(StorageTest, SettingsAreReadOnlyFromARegularFileOfModestSize) {
    const fs::path pipe = folder / "pipe.json";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const fs::path huge = folder / "huge.json";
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
    WriteWholeFile(elsewhere, R"({"backend": {"url": "http://elsewhere"}})");
    fs::create_symlink(elsewhere, folder / "linked.json");
    EXPECT_EQ(SettingsFile(folder / "linked.json").Get("backend.url"), "http://elsewhere");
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
    EXPECT_LE(fs::file_size(folder / "journal.jsonl.old"), kMaxBytes);
    EXPECT_THAT(*ReadWholeFile(folder / "journal.jsonl"), testing::EndsWith("{\"number\":100}}\n"));
}
