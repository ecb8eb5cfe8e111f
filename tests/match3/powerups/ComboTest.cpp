/*
 * Drags one powerup onto another and checks the combo that results: its type, the cells it clears,
 * the powerups it fires and the targets it announces. Combine does the drag across the first two
 * cells of the top row, waits for rest and checks that no reservation is left. The constructor's
 * subscriptions fill fired and announced in the meantime. Effects are centred on the second cell,
 * where the dragged powerup ends up. The last test leaves each combo halfway and plays on a fresh
 * board.
 */
#include "PowerupTest.hpp"
#include "content/match3/Board.hpp"
#include "content/match3/LevelCatalog.hpp"
#include "match3/powerups/LineClearer.hpp"
#include "match3/powerups/combos/PowerupComboDetector.hpp"
#include "match3/powerups/flying/FlyingClearer.hpp"
#include "platform/core/TypeName.hpp"
#include "platform/scene/Scenes.hpp"

namespace {

using Strings::Words;

// Four kinds of powerup give ten unordered pairs: four of a kind with itself and six mixed. The
// name is what follows "PowerupCombo_" in the type's name.
const struct {
    const char* a;
    const char* b;
    const char* name;
} kCombos[] = {
    {"@", "@", "ColorColor"}, {"-", "|", "LineLine"},  {"*", "*", "AreaArea"},    {"F", "F", "FlyingFlying"},
    {"@", "|", "ColorLine"},  {"@", "*", "ColorArea"}, {"@", "F", "ColorFlying"}, {"F", "*", "FlyingArea"},
    {"F", "-", "FlyingLine"}, {"-", "*", "LineArea"},
};

class ComboTest : public PowerupTest {
protected:
    ComboTest() {
        PowerupItem::Applying.Add(scope, [this](PowerupItem& powerup) { fired.push_back(powerup.Type()); });
        // The count restarts with each combo, and only combos that attack by colour raise it;
        // after any other it stays 0.
        PowerupCombo::Applying.Add(scope, [this](PowerupCombo& combo) {
            announced = 0;
            if (auto* colorCombo = dynamic_cast<IColorAttacker*>(&combo)) {
                colorCombo->TargetAdded.Add(scope, [this] { ++announced; });
            }
        });
    }

    /// Drags the first cell of the top row onto the second.
    void Combine() {
        fired.clear();
        Drag({0, 0}, {1, 0});
        Settle();
        ExpectNothingAtWork();
    }

    std::vector<ItemTypeEnum> fired;
    int announced = 0;
};

TEST_F(ComboTest, EachPairMakesItsComboInEitherOrder) {
    for (const auto& [a, b, name] : kCombos) {
        Play(fmt::format("{} {} r", a, b));
        // Both orders of the two cells must give the same type. A powerup beside a plain piece
        // gives no combo at all.
        for (const int first : {0, 1}) {
            const auto combo = PowerupComboDetector::GetCombo(Cell(first, 0), Cell(1 - first, 0));
            const PowerupCombo& made = *combo;
            EXPECT_EQ(TypeName(typeid(made)), fmt::format("PowerupCombo_{}", name));
        }
        EXPECT_FALSE(PowerupComboDetector::GetCombo(Cell(1, 0), Cell(2, 0)));
    }
}

// From (1, 0), two rockets clear one row and one column, a bomb with a rocket three of each, and
// two bombs reach four cells each way: columns up to 5 and rows up to 4. What would lie off the
// board is cut away.
TEST_F(ComboTest, TheSweepingCombosClearTheirShapesAroundTheSecondCell) {
    const struct {
        const char* a;
        const char* b;
        const char* cleared;
    } cases[] = {
        {"-", "-", "ooxxxxx .x..... .x..... .x..... .x..... .x..... .x....."},
        {"*", "|", "ooxxxxx xxxxxxx xxx.... xxx.... xxx.... xxx.... xxx...."},
        {"*", "*", "ooxxxx. xxxxxx. xxxxxx. xxxxxx. xxxxxx. ....... ......."},
        {"@", "@", "ooxxxxx xxxxxxx xxxxxxx xxxxxxx xxxxxxx xxxxxxx xxxxxxx"},
    };
    for (const auto& [a, b, cleared] : cases) {
        PlaySquare(7, {{{0, 0}, a}, {{1, 0}, b}});
        Combine();
        EXPECT_EQ(Cleared(), Words(cleared)) << a << b;
        EXPECT_EQ(Runner().CurrentLimit(), 19);
    }
    // The count is left from the last case, the two orbs, which announce all 7 x 7 cells, their
    // own included.
    EXPECT_EQ(announced, 49);
}

TEST_F(ComboTest, AnOrbTurnsTheMostCommonColourIntoTheOtherPowerup) {
    for (const auto& [word, type] :
         {std::pair("|", ItemTypeEnum::LineClearer), std::pair("*", ItemTypeEnum::AreaClearer),
          std::pair("F", ItemTypeEnum::FlyingClearer)}) {
        PlayAndWatch(fmt::format("@ {} g b g \n r g y p y", word));
        Combine();
        // Green leads yellow by three to two. The three green pieces and the powerup that was
        // combined with the orb make four targets, and all four fire as the same type.
        EXPECT_EQ(announced, 4) << word;
        EXPECT_EQ(fired, std::vector(4, type)) << word;
    }
}

TEST_F(ComboTest, OfAnOrbsRocketsOnlyTheFirstKeepsItsDirection) {
    std::vector<BiDirectionEnum> directions;
    LineClearer::ApplyingStatic.Add(scope, [&](LineClearer& rocket) { directions.push_back(rocket.BiDirection()); });
    std::set<BiDirectionEnum> seen;
    // The only piece on the board is at (3, 2), so exactly two rockets fire: the original, upright
    // in column 1, and the one made from that piece, whose direction varies. Rounds repeat until
    // both directions have turned up; if they are equally likely, twelve rounds miss one about
    // once in 2048 runs.
    for (int round = 0; round < 12 && seen.size() < 2; ++round) {
        directions.clear();
        PlayAndWatch("| @ B B \n B B B B \n B B B g");
        Combine();
        ASSERT_EQ(directions.size(), 2U);
        EXPECT_EQ(directions[0], BiDirectionEnum::Vertical);
        const bool isLevel = directions[1] == BiDirectionEnum::Horizontal;
        const auto holdsBlock = [this](int x, int y) { return Cell(x, y).ItemType() == ItemTypeEnum::Block; };
        EXPECT_FALSE(holdsBlock(1, 1));
        // These three blocks lie outside column 1, row 2 and column 3, so they stand whichever way
        // the second rocket points. Blocks (0, 2) and (3, 0) tell the directions apart: a level
        // rocket takes the first, an upright one the second.
        EXPECT_TRUE(holdsBlock(0, 1) && holdsBlock(2, 0) && holdsBlock(2, 1));
        EXPECT_EQ(holdsBlock(0, 2), !isLevel);
        EXPECT_EQ(holdsBlock(3, 0), isLevel);
        seen.insert(directions[1]);
    }
    EXPECT_EQ(seen.size(), 2U);
}

TEST_F(ComboTest, AnOrbsBombsHitNoCellTwice) {
    // Bombs go off at columns 1 and 4 and reach columns -1 to 3 and 2 to 6. The two-layer block at
    // column 2 lies in both ranges and must lose just one layer; the block at column 7 lies in
    // neither.
    PlayAndWatch("@ * B2 B g B B B");
    Combine();
    ExpectBoard(". . B . . . . B");
}

TEST_F(ComboTest, AnOrbsPinwheelsSpareTheirNeighbours) {
    // The pinwheel at column 1 and the two made from the red pieces take one block each. The
    // yellow, green and blue pieces beside them stay, unlike the neighbours of a lone pinwheel.
    PlayAndWatch("@ F y r g r b B B B");
    Combine();
    EXPECT_EQ(Cleared(), Words("oo.x.x.ooo"));
    ExpectBoard(". . y . g . b . . .");
}

TEST_F(ComboTest, ThreePinwheelsShareTheTargets) {
    PlayAndWatch("F F r b y g b r y b", "goal = blue 9");
    // Two pinwheels launch three, and the three blue pieces get one each. The red piece at column
    // 2 goes because it is next to the second cell.
    Combine();
    EXPECT_EQ(Cleared(), Words("ooxx..x..x"));
}

TEST_F(ComboTest, ThreePinwheelsFromTheUpperHalfSetOutDownAndUpToEitherSide) {
    std::vector<Ref<SceneObject>> flyers;
    FlyingClearer::Applying.Add(scope, [&flyers](FlyingClearer& flyer) { flyers.emplace_back(flyer.Object()); });
    PlaySquare(7, {{{2, 0}, "F"}, {{3, 0}, "F"}}, "goal = blue 9");
    const Vector3 start = Cell(3, 0).Position();
    ASSERT_GT(start.y, 0);
    Drag({2, 0}, {3, 0});
    const auto haveSetOut = [&] {
        return flyers.size() == 3 && std::ranges::all_of(flyers, [&](const auto& flyer) {
                   return glm::distance(flyer->Position(), start) > 0.01f;
               });
    };
    ASSERT_TRUE(StepUntil(haveSetOut, 2));

    // Early on, each flies along the first leg of its path, towards its first control point.
    std::vector<float> headings;
    for (const Ref<SceneObject>& flyer : flyers) {
        headings.push_back(FlyingClearerHelper::SignedAngle(Math::kUp, flyer->Position() - start, Math::kForward));
    }
    // Sorting by size puts the two sideways headings first and the downward one last. Its sign
    // does not matter, since 180 and -180 degrees are the same direction.
    std::ranges::sort(headings, {}, [](float heading) { return std::abs(heading); });
    EXPECT_NEAR(std::abs(headings[0]), 60, 12);
    EXPECT_NEAR(std::abs(headings[1]), 60, 12);
    EXPECT_LT(headings[0] * headings[1], 0) << "one to each side";
    EXPECT_NEAR(std::abs(headings[2]), 180, 12);
    Settle();
    ExpectNothingAtWork();
}

TEST_F(ComboTest, BesideTheNextBoardPinwheelsKeepToTheirOwn) {
    // As when one task of a help level slides in while the last one slides out.
    Ref<Match3Runner> next;
    // The hook runs during PlayAndWatch, so next is filled only after that call. The other board
    // comes first among its siblings and has blue pieces too, which makes it a tempting target for
    // a search that is not confined to one board.
    setUpScene = [&next](Scene& scene, Match3Runner&) {
        SceneObject& root = scene.Add("Next board");
        root.SetAsFirstSibling();
        root.SetPosition({0, -20, 0});
        next = AttachBoard(root);
    };
    PlayAndWatch("F F r b y g b r y b", "goal = blue 9");
    next->GenerateAndRun(ParseLevel("moves = 20\ngoal = blue 9\n[board]\nb b r b b"));
    Settle();
    Combine();
    EXPECT_EQ(Cleared(), Words("ooxx..x..x"));
    EXPECT_EQ(next->Grid().Item(0, 0)->ItemAsDot()->ColorGroup(), Match3::ColorUtility::GetColor(3));
}

TEST_F(ComboTest, APinwheelCarriesARocketToTheLineWithMostGoalPieces) {
    // The rocket is upright, so only columns count: column 5 holds two blue pieces and column 3
    // one. Row 1 also holds two, but this rocket cannot clear it. The pieces at (2, 0) and (1, 1)
    // go as neighbours of the take-off cell.
    PlayAndWatch(R"(F | r g y r
                    g y g b r b
                    r g y r g y
                    y r g y r b)",
                 "goal = blue 9");
    Combine();
    EXPECT_EQ(Cleared(), Words("oox..x .x...x .....x .....x"));
}

TEST_F(ComboTest, APinwheelCarriesABombToTheThickestOfThem) {
    // Centred on column 10, the bomb covers columns 8 to 12 and with them three blue pieces; no
    // other centre covers more.
    PlayAndWatch("F * r b y g r y b r b g b y r", "goal = blue 9");
    Combine();
    EXPECT_EQ(Cleared(), Words("oox.....xxxxx.."));
}

TEST_F(ComboTest, WithNothingToAimAtTheCarriedPowerupFiresWhereItTookOff) {
    PlayAndWatch("F * r g y r b", "goal = blue 9");
    // The lock rules out the only blue piece, so the bomb goes off at column 1 and clears columns
    // 2 and 3.
    Runner().LockGridCell(Cell(6, 0));
    Combine();
    EXPECT_EQ(Cleared(), Words("ooxx..."));
}

TEST_F(ComboTest, LeavingInTheMiddleOfAnyComboLeavesTheNextBoardFree) {
    for (const auto& [a, b, name] : kCombos) {
        for (const float seconds : {0.2f, 0.75f}) {
            SCOPED_TRACE(fmt::format("{} after {} s", name, seconds));
            PlaySquare(5, {{{0, 0}, a}, {{1, 0}, b}});
            Drag({0, 0}, {1, 0});
            StepSeconds(seconds);

            PlayAndWatch("r - g");
            ExpectNothingAtWork();
            Touch(1, 0);
            Settle();
            EXPECT_EQ(Cleared(), Words("xox"));
        }
    }
}

}  // namespace
