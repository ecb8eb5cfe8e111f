/*
 * Checks that level text turns into the right level data, that faulty text is refused with a
 * useful message, and that the list of levels repeats properly. Levels are written inline and
 * parsed directly, so no board is played. Settings come first, followed by sections whose rows are
 * laid over the same grid as the board. The cell notation is also tested alone, by parsing words
 * and formatting them again.
 */
#include "content/match3/LevelAssets.hpp"
#include "content/match3/LevelCatalog.hpp"
#include "match3/engine/data/CellNotation.hpp"
#include "match3/engine/data/LevelList.hpp"
#include "match3/level/LevelTarget_Dot.hpp"
#include "platform/core/Lists.hpp"
#include "platform/core/Strings.hpp"
#include "support/GameTest.hpp"

using namespace Match3::ColorUtility;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using LevelFileTest = GameTest;

TEST_F(LevelFileTest, ReadsSettingsLayersAndSpawners) {
    const LevelData& level = ParseLevel(R"(
        moves = 24   // before the adaptive difficulty
        difficulty = super-hard
        colors = red green blue
        palette = bonus
        goal = red 30
        goal = blue
        [board]
        #  .  |
        g  B3 WG<
        [floor]
        #  I2 .
        H  .  .
        [covers]
        #  L  .
        .  .  Cp12:2
        [spawners]
        #  a  a
        .  .  .
        [spawner a]
        without = red
        spawn = B x3 chance 0.25
        spawn = g x1 weight 4)")
                                 .levelData;

    EXPECT_EQ(level.limit, 24);
    EXPECT_EQ(level.difficulty, LevelData::DifficultyEnum::SuperHard);
    // The file names the allowed colours, while the data keeps those that are left out of the
    // five.
    EXPECT_THAT(level.disallowedColors, ElementsAre(YELLOW, PURPLE));
    EXPECT_EQ(level.palette, &BonusPalette());
    EXPECT_EQ(level.targetDatas.at(0).levelTarget, &DotGoal(RED));
    EXPECT_EQ(level.targetDatas.at(0).targetValue, 30);
    EXPECT_EQ(level.targetDatas.at(1).targetValue, 1) << "the goal has its say in the value";

    const GridData& grid = level.gridData;
    EXPECT_EQ(Vector2Int(grid.Width(), grid.Height()), Vector2Int(3, 2));
    // Coordinates give the column first and count rows from the top, so (1, 1) is the B3 in the
    // second row.
    EXPECT_EQ(grid.Item(1, 1).itemData.count, 3);
    EXPECT_EQ(grid.Item(2, 1).itemData.quadDirection, QuadDirectionEnum::Left);
    EXPECT_EQ(grid.Item(1, 0).underlayData.count, 2);
    EXPECT_EQ(grid.Item(0, 1).underlayData.type, UnderlayTypeEnum::Honey);
    const OverlayData& curtain = grid.Item(2, 1).overlayData;
    // Cp12:2 reads as a curtain, the colour p, a count of 12 and the id 2.
    EXPECT_EQ(std::tuple(curtain.type, curtain.color, curtain.count, curtain.id),
              std::tuple(OverlayTypeEnum::Curtain, PURPLE, 12, 2));

    const auto& spawns = level.spawnerDatas.at(0).spawnDatas;
    // An item without a colour gets -1. The entry with a weight is put in random mode.
    EXPECT_EQ(std::tuple(spawns.at(0).color, spawns.at(0).probability), std::tuple(-1, 0.25f));
    EXPECT_EQ(std::tuple(spawns.at(1).color, spawns.at(1).mode),
              std::tuple(GREEN, SpawnerData::SpawnData::Mode::Random));
    // One block lies on the board, and two spawner cells supply three each, which makes 7.
    EXPECT_EQ(level.GetCellCountWithItem(ItemTypeEnum::Block), 1 + 2 * 3) << "each spawner cell has its own supply";
}

TEST_F(LevelFileTest, HasAWordForEveryKindOfItem) {
    std::set<ItemTypeEnum> kinds;
    for (const auto& word : Strings::Words(
             "H + _ # . p - | * @ F B4 CU TO DBrgp TP VA IS WGv WS ST3 DW SA CL10 AC ZB CA SH2 CBy2 HP EG AM GM")) {
        const ItemData item = CellNotation::ParseItem(word);
        // Formatting has to give back the very same word, so counts, colours and directions must
        // survive as well as the kind. The list has 33 words for 31 kinds, because some words
        // share one.
        EXPECT_EQ(CellNotation::Format(item), word);
        kinds.insert(item.type);
    }
    EXPECT_EQ(kinds.size(), 31U);
}

TEST_F(LevelFileTest, RefusesBrokenLevelsWithThePlaceAndTheReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"[board]\n. .\n.", "level:4: row 1 has 1 cells, where the board is 2 wide"},
        {"[board]\n. .\n. XX", "level:4: cell (1, 1): \"XX\" is no known kind"},
        {"[board]\nB5", "cell (0, 0): \"B5\" takes a count of 4 at most"},
        {"[board]\nCBrg", "takes one colour only"},
        {"[board]\nDB +\n+ +", "needs a colour"},
        {"[board]\nWG", "needs a direction"},
        {"[board]\n. SA\n. +", "cell (1, 0): the Safe reaches over the edge at (2, 0)"},
        {"[board]\nCU +\n+ #", "cell (0, 0): the Cupboard lies over a hole at (1, 1)"},
        {"[board]\nCU +\n+ .", "needs a \"+\" at (1, 1)"},
        {"[board]\nDW\n#", "cell (0, 0): a dwarf cannot start at the bottom"},
        {"[board]\nDW\n#\n.\n[spawners]\n.\n.\na\n[spawner a]", "a dwarf cannot start at the bottom"},
        {"[board]\n. +", "cell (1, 0): \"+\" must belong to exactly one"},
        {"[board]\n. #\n[floor]\n. I", "level:5: cell (1, 0): \"I\" lies over a hole"},
        {"[board]\n.\n[covers]\n.\n.", "2 rows, where the board has 1"},
        {"[board]\n.\n[spawners]\nx", "there is no [spawner x]"},
        {"[board]\n.\n[spawner a]\nspawn = CL x2", "cannot come from a spawner"},
        {"colors =\n[board]\n.", "level:2: no colour is allowed"},
        {"colors = red\n[board]\n.\n[spawner a]\nwithout = red", "level:6: no colour is allowed"},
        {"goal = dragons 3\n[board]\n.", "unknown goal \"dragons\""},
        {"goal = red 3\ngoal = red 4\n[board]\n.", "listed twice"},
        {"moves = -3\n[board]\n.", "is no number above 0"},
        {"[bored]\n.", "unknown section [bored]"},
        {"", "there is no [board]"},
    };
    for (const auto& [text, reason] : cases) {
        // A fragment of the message is enough, so a case can leave out the place where the reason
        // matters more. The parsing is wrapped in a lambda because the matcher has to call it to
        // catch the exception.
        EXPECT_THAT([&] { ParseLevel(fmt::format("moves = 5\n{}", text)); },
                    testing::ThrowsMessage<LevelFile::Error>(HasSubstr(reason)))
            << text;
    }
}

TEST_F(LevelFileTest, TheGamesLevelsArePlayedOnceAndThenLoop) {
    const LevelList& list = Levels();
    const int once = Lists::Count(list.preLoopLevels);
    const int looping = Lists::Count(list.loopLevels);
    // Both parts must have entries: back() on an empty vector is undefined, and the sums below
    // need a loop to go round.
    ASSERT_GT(once, 0);
    ASSERT_GT(looping, 0);

    EXPECT_EQ(list.preLoopLevels.back(), &list.GetLevelData(once - 1));
    // With 10 levels played once and 4 looping, index 10 + 2 x 4 - 1 = 17 is the last level of the
    // second round. Index 10 + 3 x 4 = 22 starts the fourth round and leads back to absolute index
    // 10.
    EXPECT_EQ(list.loopLevels.back(), &list.GetLevelData(once + 2 * looping - 1));
    EXPECT_EQ(list.GetAbsoluteLevelIndex(list.GetLevelData(once + 3 * looping)), once);
    // A level that is not in the list has the index -1.
    EXPECT_EQ(list.GetAbsoluteLevelIndex(ParseLevel("moves = 1\n[board]\n.")), -1);
}

}  // namespace
