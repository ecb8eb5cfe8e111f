/*
 * Checks the bake tool from outside: a test writes sources, runs the tool as a process of its own
 * and reads the files it leaves. Input goes to assets, results to out and the tool's complaints to
 * errors, all in a scratch folder. That folder stays between two bakes of one test, so a second
 * bake can show what was kept, redone or removed.
 */
#include "platform/audio/AudioFormat.hpp"
#include "platform/core/Paths.hpp"

#include <cstdlib>
#include <filesystem>
#include <fmt/core.h>
#include <fstream>
#include <gmock/gmock.h>
#include <unistd.h>

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

/// Runs the real tool on a small assets folder of its own.
class BakeTest : public testing::Test {
protected:
    BakeTest() { fs::create_directories(root / "assets/art"); }
    ~BakeTest() override { fs::remove_all(root); }

    void Write(const std::string& file, std::string_view text) const {
        fs::create_directories((root / "assets" / file).parent_path());
        std::ofstream(root / "assets" / file) << text;
    }

    bool Bake() const {
        // The tool is expected beside the test's own executable, whatever the working folder.
        const fs::path tool = fs::read_symlink("/proc/self/exe").replace_filename("bake");
        // The redirection starts the errors file afresh, so it holds the last bake's complaints
        // only.
        return std::system(fmt::format("cd '{}' && '{}' assets out 2>errors", root.string(), tool.string()).c_str()) ==
               0;
    }

    std::string Read(const std::string& file) const { return Paths::ReadFile(root / file); }

    // The process id keeps test processes that run at once out of each other's folders.
    const fs::path root = fs::temp_directory_path() / fmt::format("narenj-bake-{}", getpid());
};

TEST_F(BakeTest, PacksVariantsWithExtrudedPremultipliedPixels) {
    Write("art/_defs.svg", "<svg><?let c=#ff0000?></svg>");
    Write("art/g/box.svg", R"(<svg width="4" height="4" data-border="1 2 0 1" data-ppu="4">
        <?variant a n=1?><?variant b n=2 c=#0000ff?>
        <rect width="4" height="4" fill="{c}" opacity=".2"/><rect data-if="n>=2" width="4" height="4" fill="{c+20}"/>
    </svg>)");
    ASSERT_TRUE(Bake());

    // Each side of 4 gets 4 more at both ends, so a slot is 12 wide, two make a page of 24 by 12,
    // and the second sprite starts at 12 + 4 = 16. Only box_b has a solid line, as box_a is drawn
    // at opacity .2.
    EXPECT_EQ(Read("out/art/g.atlas"),
              "page g.0.rgba 24 12\n"
              "sprite g/box_a 4 4 4 4 1 2 0 1 0.5 0.5 4\n"
              "sprite g/box_b 16 4 4 4 1 2 0 1 0.5 0.5 4\n"
              "solid 0 0 0 0\n");
    const std::string page = Read("out/art/g.0.rgba");
    // The first pixel lies in box_a's padding, so it shows the extruded edge: 255 * .2 = 51, or
    // 0x33, in both red and alpha. The length is passed because the text holds zero bytes.
    EXPECT_EQ(page.substr(0, 4), std::string("\x33\0\0\x33", 4));
    EXPECT_EQ(page.substr(page.size() - 4), "\x33\x33\xff\xff");
}

TEST_F(BakeTest, BakesATwinOfEveryVariantWithItsOwnSettingsOverTheVariants) {
    // Variant b is shorter; each twin is narrower, and keeps its variant's height.
    Write("art/g/box.svg", R"(<svg width="{w}" height="{h}" data-ppu="4">
        <?let w=4 h=4 c=#ff0000?><?variant a?><?variant b h=3 c=#0000ff?><?twin soft w=2?>
        <rect width="4" height="4" fill="{c}"/>
    </svg>)");
    ASSERT_TRUE(Bake());

    const std::string atlas = Read("out/art/g.atlas");
    for (const char* sizedSprite : {"g/box_a [0-9]+ [0-9]+ 4 4 ", "g/box_b [0-9]+ [0-9]+ 4 3 ",
                                    "g/box_a-soft [0-9]+ [0-9]+ 2 4 ", "g/box_b-soft [0-9]+ [0-9]+ 2 3 "}) {
        EXPECT_THAT(atlas, testing::ContainsRegex(sizedSprite));
    }
}

TEST_F(BakeTest, RedoesOnlyWhatChangedAndRemovesWhatIsGone) {
    Write("art/g/a.svg", R"(<svg width="4" height="4"></svg>)");
    Write("sounds/s.sounds",
          "sound kept\n sine 440\nsound loop tempo=120 loop=1\n bell A4 len=2\nsound gone\n sine 440");
    ASSERT_TRUE(Bake());
    // Half a second of sound at tempo=120; without that setting the same bell fills a whole second
    // below.
    EXPECT_EQ(Read("out/sounds/s/loop.wav").size(), AudioFormat::kFileHeaderBytes + AudioFormat::kBytesPerSecond / 2);
    const auto keptAt = fs::last_write_time(root / "out/sounds/s/kept.wav");

    Write("art/g/a.svg", R"(<svg width="8" height="4"></svg>)");
    Write("sounds/s.sounds", "sound kept\n sine 440\nsound loop loop=1\n bell A4 len=2");
    ASSERT_TRUE(Bake());
    EXPECT_THAT(Read("out/art/g.atlas"), HasSubstr("g/a 4 4 8 4"));
    EXPECT_EQ(Read("out/sounds/s/loop.wav").size(), AudioFormat::kFileHeaderBytes + AudioFormat::kBytesPerSecond);
    // An unchanged time shows that the file was not written again.
    EXPECT_EQ(fs::last_write_time(root / "out/sounds/s/kept.wav"), keptAt);
    EXPECT_FALSE(fs::exists(root / "out/sounds/s/gone.wav"));
}

TEST_F(BakeTest, NamesTheFaultySource) {
    const struct {
        std::string file, text, message;
    } cases[] = {
        {"art/g/a.svg", R"(<svg width="4" height="4"><g></svg>)", "g/a: "},
        {"art/g/a.svg", R"(<svg width="4" height="4"><g fill="{c}"/></svg>)", "a.svg: no value is called \"c\""},
        {"art/g/emoji.txt", "letter x", "g/letter: the emoji font has no \"x\""},
        {"sounds/s.sounds", "sound a\n kazoo 440", "sound s/a: no voice is called kazoo"},
        {"sounds/s.sounds", "sound a\n sine 440 gian=2", "no setting is called gian"},
    };
    for (const auto& [file, text, message] : cases) {
        Write(file, text);
        EXPECT_FALSE(Bake()) << text;
        EXPECT_THAT(Read("errors"), HasSubstr(message));
        // Left in place, this fault could fail the next case's bake as well.
        fs::remove(root / "assets" / file);
    }
}

}  // namespace
