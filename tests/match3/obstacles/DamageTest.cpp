/*
 * Measures what each cause of damage does to each kind of obstacle, and checks the finer rules of
 * hits, floors, covers and the order of signals. StrengthAfter runs the three steps that belong
 * together: Arrange lays a board around the obstacle and remembers it, Inflict sets off one cause
 * and waits, and Strength reads what is left. Arrange has to come first, as the other two rely on
 * its layout. KindTest runs these steps for each row of a table, and the remaining tests build
 * special cases by hand.
 */
#include "ObstacleTest.hpp"
#include "match3/engine/content/GridContentProvider.hpp"
#include "match3/engine/data/CellNotation.hpp"
#include "match3/obstacles/Cauldron.hpp"
#include "match3/obstacles/Cupboard.hpp"
#include "match3/obstacles/DecorBall.hpp"
#include "match3/obstacles/FloorLayers.hpp"
#include "match3/obstacles/LayeredBlocks.hpp"
#include "match3/obstacles/Safe.hpp"
#include "match3/obstacles/SingleHitItems.hpp"
#include "match3/obstacles/Toaster.hpp"

namespace {

// The values serve as indices, into the powerups in Arrange and into the strengths of a Row.
// Whoever adds or moves a cause has to change both lists and the table in step.
enum class Cause { Nothing, Match, Rocket, Bomb, Orb, Pinwheel, Booster };

// Such an obstacle fills two by two cells, and its board text needs a + in the other three.
bool IsLarge(std::string_view kind) {
    return TypeEnumUtilities::OccupiesAdjacentCells(CellNotation::ParseItem(kind).type);
}

/// An obstacle at (1, 2), a red match that can be made above it, and a place for a powerup to its left.
class DamageTest : public ObstacleTest {
protected:
    // The dot at (0, 0) is red only for a match, so no other cause can set one off by accident.
    // The goals are too high to be met, which keeps the level running. The toaster gets its own
    // goal because Strength reads its toasts from there.
    void Arrange(std::string_view kind, Cause cause, std::string_view layers = "") {
        constexpr std::string_view kPowerups[] = {"b", "b", "-", "*", "@", "F", "b"};
        const std::string_view rest = IsLarge(kind) ? "+ #\n# + + #" : kind == "WG>" ? "_ _\n# # # #" : "# #\n# # # #";
        const std::string_view goal = kind == "TO" ? "goal = toaster 9" : "goal = purple 9";
        Play(fmt::format("{} r y b\ny r r g\n{} {} {}\n{}", cause == Cause::Match ? "r" : "g",
                         kPowerups[static_cast<int>(cause)], kind, rest, layers),
             goal);
        StepFrames();
        subject_ = Cell(1, 2).Item();
    }

    void Inflict(Cause cause) {
        // The swap brings the red from (0, 0) down into the second row, which makes three reds
        // across columns 0 to 2, right above the obstacle. The booster strikes the obstacle
        // directly, and the powerups are tapped at its left.
        if (cause == Cause::Match) {
            Swap({0, 0}, {0, 1});
        } else if (cause == Cause::Booster) {
            Hit(1, 2);
        } else if (cause != Cause::Nothing) {
            Tap(0, 2);
        }
        Settle();
        StepSeconds(0.6f);
    }

    /// The hits that it has left. For the two that never leave, the hits that it has taken.
    int Strength() const {
        // Cauldron and toaster count upwards from 0, unlike the others, so in the table their
        // numbers rise with the damage.
        if (const auto* cauldron = subject_.As<Cauldron>()) {
            return cauldron->CurrentState();
        }
        if (subject_.As<Toaster>()) {
            return Goal().CurrentValue();
        }
        // An obstacle that has left the board is inactive and counts as 0, whatever its own
        // counter says.
        return subject_->Object().IsActiveSelf() ? subject_.As<IGridAttackable>()->IdealAttackerCount() : 0;
    }

    int StrengthAfter(std::string_view kind, Cause cause, std::string_view layers = "") {
        Arrange(kind, cause, layers);
        Inflict(cause);
        return Strength();
    }

private:
    // Held here because the cell may be empty or hold another piece by the time the strength is
    // read.
    Ref<IGridItem> subject_;
};

struct Row {
    std::string_view kind;
    /// By cause.
    std::array<int, 7> strengths;
};

// GoogleTest finds this by argument-dependent lookup and prints the kind when a case fails. It has
// to stay in the namespace of Row.
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.kind;
}

// The bomb covers every cell of a large obstacle. The pinwheel hits its neighbour, and then flies to it.
// clang-format off
constexpr Row kTable[] = {
    //        at first, match, rocket, bomb, orb, pinwheel, booster
    {"B4",   {4,        3,     3,      3,    3,   2,        3}},
    {"CBr3", {3,        2,     2,      2,    2,   1,        2}},
    {"CBb3", {3,        3,     2,      2,    3,   1,        2}},
    {"ST3",  {3,        3,     2,      2,    3,   1,        2}},
    {"EG",   {3,        2,     2,      2,    2,   1,        2}},
    {"VA",   {2,        1,     1,      1,    1,   0,        1}},
    {"HP",   {2,        1,     1,      1,    1,   0,        1}},
    {"TP",   {1,        0,     0,      0,    0,   0,        0}},
    {"GM",   {1,        0,     0,      0,    0,   0,        0}},
    {"AC",   {1,        1,     0,      0,    1,   0,        0}},
    {"AM",   {2,        2,     1,      1,    2,   0,        1}},
    {"CL",   {5,        4,     4,      4,    4,   3,        4}},
    {"SH",   {1,        0,     0,      0,    0,   0,        0}},
    {"CA",   {0,        1,     1,      1,    1,   2,        1}},
    {"TO",   {0,        1,     1,      1,    1,   2,        1}},
    {"WG>",  {2,        1,     1,      1,    1,   0,        1}},
    {"CU",   {1,        8,     8,      8,    8,   7,        8}},
    {"DBrg", {4,        3,     3,      3,    3,   2,        3}},
    {"DBgb", {4,        4,     3,      3,    4,   2,        3}},
    {"ZB",   {8,        7,     7,      7,    7,   6,        7}},
    {"IS",   {5,        4,     4,      4,    4,   3,        4}},
    {"SA",   {5,        5,     4,      4,    5,   3,        4}},
};
// clang-format on

class KindTest : public DamageTest, public testing::WithParamInterface<Row> {};

TEST_P(KindTest, EachCauseDoesItsDamage) {
    // Comparing the whole array shows all causes of a kind in one failure. In the table the orb
    // matches the match column, and rocket, bomb and booster agree with each other. The cupboard
    // rises from 1 to 8, because the first hit opens it and its cups count from then on. The
    // pinwheel's second hit takes one of them, 8 - 1 = 7.
    std::array<int, 7> found{};
    for (int cause = 0; cause < Lists::Count(found); ++cause) {
        found[cause] = StrengthAfter(GetParam().kind, static_cast<Cause>(cause));
    }
    EXPECT_EQ(found, GetParam().strengths) << GetParam().kind;
}

TEST_P(KindTest, ACurtainKeepsOffMatchesAndHits) {
    const auto& [kind, strengths] = GetParam();
    // A large obstacle or a log also lies at (2, 2), right below the third red of the match. Left
    // bare, that cell would let the damage in past the curtain.
    const std::string_view beside = IsLarge(kind) || kind == "WG>" ? "Cp9" : ".";
    const std::string covers = fmt::format("[covers]\n. . . .\n. . . .\n. Cp9 {} .\n. . . .", beside);
    for (const Cause cause : {Cause::Match, Cause::Booster}) {
        EXPECT_EQ(StrengthAfter(kind, cause, covers), strengths[0]) << kind;
    }
}

INSTANTIATE_TEST_SUITE_P(Obstacles, KindTest, testing::ValuesIn(kTable));

TEST_F(DamageTest, ALeafTakesTheMatchOrTheHitThatWasMeantForItsItem) {
    for (const Cause cause : {Cause::Match, Cause::Booster}) {
        // The leaf is used up, and the block still has both its layers.
        EXPECT_EQ(StrengthAfter("B2", cause, "[covers]\n. . . .\n. . . .\n. L . .\n. . . ."), 2);
        EXPECT_FALSE(Cell(1, 2).HasOverlay());
    }
}

TEST_F(DamageTest, FloorsAreWornByMatchesOnThemAndByHitsThatNoObstacleTakes) {
    // The match covers columns 0 to 2 of the second row: the honey goes, I2 drops to 1 and the
    // single ice goes. The I2 in column 3 lies next to the match and keeps both layers.
    Arrange("B", Cause::Match, "[floor]\n. . . .\nH I2 I I2\nH H . .\n. . . .");
    Inflict(Cause::Match);
    EXPECT_FALSE(Cell(0, 1).HasUnderlay());
    EXPECT_EQ(dynamic_cast<Ice&>(*Cell(1, 1).Underlay()).CurrentCount(), 1);
    EXPECT_FALSE(Cell(2, 1).HasUnderlay());
    EXPECT_EQ(dynamic_cast<Ice&>(*Cell(3, 1).Underlay()).CurrentCount(), 2) << "a match beside it is no match on it";

    Arrange("B", Cause::Booster, "[floor]\n. . . .\n. . . .\n. H . .\n. . . .");
    Hit(1, 2);
    EXPECT_TRUE(Cell(1, 2).HasUnderlay()) << "the block shields it, also with its last layer";
    Hit(1, 2);
    EXPECT_FALSE(Cell(1, 2).HasUnderlay());
}

TEST_F(DamageTest, IceWithoutLayersStillClears) {
    Play("r");
    // Made straight from the template with a count of 0. The first hit has to clear it, and must
    // not count down past zero and leave it lying there.
    auto& ice =
        Runner().GridContentProvider().TryGetUnderlayTemplate<Ice>()->Create(0, {}, {}, Runner().GridUnderlayParent());
    Cell(0, 0).TrySetUnderlay(ice);
    Hit(0, 0);
    EXPECT_FALSE(Cell(0, 0).HasUnderlay());
}

TEST_F(DamageTest, AMatchPassesByALooseObstacleThatIsBeingSwapped) {
    for (const std::string_view kind : {"EG", "HP", "TP"}) {
        Play(fmt::format("r r r\ng {} b", kind));
        const auto& item = ItemAt<IGridAttackable>(1, 1);
        const int before = item.IdealAttackerCount();
        // The three reds are a match from the start, and the swap begins before any frame has run,
        // so the match meets the piece while it is moving. At rest it would cost the piece one
        // hit.
        Swap({1, 1}, {2, 1});
        StepFrames(3);
        EXPECT_TRUE(item.Object().IsActiveSelf()) << kind;
        EXPECT_EQ(item.IdealAttackerCount(), before) << kind;
    }
}

TEST_F(DamageTest, EventsComeInTheOrderThatGraphicsAndGoalsRelyOn) {
    Play("VA GM\nB  B");
    auto& vase = ItemAt<Vase>(0, 0);
    Record(vase.CountChanged, 'c');
    Record(vase.Exploded, 'e');
    Record(vase.FullyExploded, 'f');
    Record(Vase::Cleared_Static, 'S');
    Record(Cell(0, 0).ItemUnset, 'u');
    HitTimes(2, 0, 0);
    // Each hit gives "ce". The last one adds "f" on the vase itself, then the static signal, and
    // the cell lets go of the item at the end.
    EXPECT_EQ(std::exchange(events, ""), "cecefSu");

    Record(Cell(1, 0).ItemUnset, 'u');
    Record(GemGridItem::Exploded_Static, 'S');
    Hit(1, 0);
    // The other way round from the vase: the cell is already empty when the static signal of the
    // gem comes.
    EXPECT_EQ(events, "uS");
}

TEST_F(DamageTest, FloorLayersTellTheirBordersBeforeTheirGoals) {
    Play("r g\n[floor]\nH I2");
    Record(dynamic_cast<Honey&>(*Cell(0, 0).Underlay()).Exploded, 'e');
    Record(Honey::Clearing, 'c');
    Record(Honey::GridCellSet, 's');
    Record(Honey::Cleared, 'C');
    Hit(0, 0);
    // GridCellSet comes before Cleared, so whoever redraws on the first has done so by the time
    // the second is heard.
    EXPECT_EQ(std::exchange(events, ""), "ecsC");

    auto& ice = dynamic_cast<Ice&>(*Cell(1, 0).Underlay());
    Record(ice.CountChanged, 'n');
    Record(Ice::CountChanged_Static, 'N');
    Record(ice.Exploded, 'e');
    Record(Ice::GridCellSet, 's');
    Record(Ice::Cleared, 'C');
    Hit(1, 0);
    StepFrames();
    Hit(1, 0);
    // Two hits give "nNe" each, and only the second goes on to "sC", as the ice has two layers.
    EXPECT_EQ(events, "nNenNesC");
}

TEST_F(DamageTest, ATapWobblesAnObstacleAndCostsNoMove) {
    Play("B2");
    Record(ItemAt<Block>(0, 0).Clicked, 'c');
    StepFrames();
    Tap(0, 0);
    EXPECT_EQ(events, "c");
    EXPECT_EQ(Runner().CurrentLimit(), 20);
}

TEST_F(DamageTest, AnAttackerHitsALargeObstacleOnceUntilItHasFinished) {
    Play("SA +\n+  +");
    const auto& safe = ItemAt<Safe>(0, 0);
    // Kept in an optional so that emplace further down builds the next attacker in the same
    // storage.
    std::optional<Attacker> attacker(std::in_place);
    Cell(0, 0).ReceiveAttack(*attacker);
    // Another cell of the same safe, reached by the same attacker, so the safe goes from 5 to 4
    // and no further.
    Cell(1, 1).ReceiveAttack(*attacker);
    EXPECT_EQ(safe.CurrentCount(), 4);

    // The end of the attack makes the safe forget the attacker, which may then hit it again.
    attacker->AttackFinished.Raise(*attacker);
    Cell(1, 1).ReceiveAttack(*attacker);
    EXPECT_EQ(safe.CurrentCount(), 3);

    // Destroys the old attacker and puts a new one at its address. A safe that remembered bare
    // addresses would take it for the old one and stay at 3.
    attacker.emplace();
    Cell(1, 1).ReceiveAttack(*attacker);
    EXPECT_EQ(safe.CurrentCount(), 2) << "another attacker at the same address";
}

TEST_F(DamageTest, AnOpenCupboardLosesACupForEveryCellThatIsHitOrMatchedBesideIt) {
    Arrange("CU", Cause::Match);
    Attacker opener;
    Cell(1, 2).ReceiveAttack(opener);
    Hit(2, 2);
    StepFrames();
    // A later frame and another cell, but still the attacker that opened the cupboard, so no cup
    // is lost.
    Cell(2, 3).ReceiveAttack(opener);
    EXPECT_EQ(Strength(), 8) << "neither in the frame of opening, nor by what opened it";

    Inflict(Cause::Match);
    // The match lies above two cells of the cupboard, 8 - 2 = 6.
    EXPECT_EQ(Strength(), 6);
    Attacker other;
    Cell(1, 2).ReceiveAttack(other);
    // Unlike the safe, an open cupboard counts one attacker once for each cell it strikes: 6 - 2 =
    // 4.
    Cell(2, 2).ReceiveAttack(other);
    EXPECT_EQ(Strength(), 4);
}

TEST_F(DamageTest, ADecorBallRepeatsItsColoursToFillFourSlots) {
    using namespace Match3::ColorUtility;
    Play("r");
    // The ball takes its colours in a fixed order and doubles the earlier ones first: three
    // colours fill the slots as 2 + 1 + 1, two as 2 + 2, and one takes all four. An empty mask
    // falls back to red.
    const auto slotsFor = [this](Match3::ColorMask colors) {
        auto* ball = Runner().GridContentProvider().TryGetItemTemplate<DecorBall>();
        return ball->Create({.color = colors}, {}, {}, Runner().GridItemParent()).PendingColorGroups();
    };
    EXPECT_EQ(slotsFor(BLUE), (DecorBall::Slots{BLUE, BLUE, BLUE, BLUE}));
    EXPECT_EQ(slotsFor(RED | GREEN), (DecorBall::Slots{RED, RED, GREEN, GREEN}));
    EXPECT_EQ(slotsFor(RED | GREEN | BLUE), (DecorBall::Slots{RED, RED, GREEN, BLUE}));
    EXPECT_EQ(slotsFor(NONE), (DecorBall::Slots{RED, RED, RED, RED}));
}

}  // namespace
