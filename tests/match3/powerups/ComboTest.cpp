#include "PowerupTest.hpp"
#include "match3/powerups/combos/PowerupComboDetector.hpp"
#include "platform/core/TypeName.hpp"

namespace {

using Strings::Words;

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
        Swap({0, 0}, {1, 0});
        Settle();
        ExpectNothingAtWork();
    }

    std::vector<ItemTypeEnum> fired;
    int announced = 0;
};

TEST_F(ComboTest, EachPairMakesItsComboInEitherOrder) {
    for (const auto& [a, b, name] : kCombos) {
        Play(fmt::format("{} {} r", a, b));
        for (const int first : {0, 1}) {
            const auto combo = PowerupComboDetector::GetCombo(Cell(first, 0), Cell(1 - first, 0));
            const PowerupCombo& made = *combo;
            EXPECT_EQ(TypeName(typeid(made)), fmt::format("PowerupCombo_{}", name));
        }
        EXPECT_FALSE(PowerupComboDetector::GetCombo(Cell(1, 0), Cell(2, 0)));
    }
}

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
    EXPECT_EQ(announced, 49);
}

TEST_F(ComboTest, AnOrbTurnsTheMostCommonColourIntoTheOtherPowerup) {
    for (const auto& [word, type] :
         {std::pair("|", ItemTypeEnum::LineClearer), std::pair("*", ItemTypeEnum::AreaClearer),
          std::pair("F", ItemTypeEnum::FlyingClearer)}) {
        PlayAndWatch(fmt::format("@ {} g b g \n r g y p y", word));
        Combine();
        EXPECT_EQ(announced, 4) << word;
        EXPECT_EQ(fired, std::vector(4, type)) << word;
    }
}

TEST_F(ComboTest, ThreePinwheelsShareTheTargets) {
    PlayAndWatch("F F r b y g b r y b", "goal = blue 9");
    Combine();
    EXPECT_EQ(Cleared(), Words("ooxx..x..x"));
}

TEST_F(ComboTest, APinwheelCarriesARocketToTheLineWithMostGoalPieces) {
    PlayAndWatch(R"(F | r g y r
                    g y g b r b
                    r g y r g y
                    y r g y r b)",
                 "goal = blue 9");
    Combine();
    EXPECT_EQ(Cleared(), Words("oox..x .x...x .....x .....x"));
}

TEST_F(ComboTest, APinwheelCarriesABombToTheThickestOfThem) {
    PlayAndWatch("F * r b y g r y b r b g b y r", "goal = blue 9");
    Combine();
    EXPECT_EQ(Cleared(), Words("oox.....xxxxx.."));
}

TEST_F(ComboTest, WithNothingToAimAtTheCarriedPowerupFiresWhereItTookOff) {
    PlayAndWatch("F * r g y r b", "goal = blue 9");
    Runner().LockGridCell(Cell(6, 0));
    Combine();
    EXPECT_EQ(Cleared(), Words("ooxx..."));
}

TEST_F(ComboTest, LeavingInTheMiddleOfAnyComboLeavesTheNextBoardFree) {
    for (const auto& [a, b, name] : kCombos) {
        for (const float seconds : {0.2f, 0.75f}) {
            SCOPED_TRACE(fmt::format("{} after {} s", name, seconds));
            PlaySquare(5, {{{0, 0}, a}, {{1, 0}, b}});
            Swap({0, 0}, {1, 0});
            StepSeconds(seconds);

            PlayAndWatch("r - g");
            ExpectNothingAtWork();
            Tap(1, 0);
            Settle();
            EXPECT_EQ(Cleared(), Words("xox"));
        }
    }
}

}  // namespace
