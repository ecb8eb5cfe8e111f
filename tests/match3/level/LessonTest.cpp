/*
 * Writes short lessons over small boards and checks what a prompt lifts above the overlay, which
 * input it lets through, and that everything returns to its place afterwards. Teach adds the
 * boosters and the overlay, lets the test write the steps, plays the board and starts the
 * tutorial. Lifting is seen through the sorting group above an object, and putting back through
 * its parent.
 */
#include "content/match3/lessons/Lesson.hpp"
#include "content/match3/powerups/Boosters.hpp"
#include "framework/values/ScriptableEvent.hpp"
#include "match3/engine/grid/Grid.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "match3/powerups/boosters/BoosterConfirmationScreen.hpp"
#include "match3/powerups/boosters/BoosterShuffle.hpp"
#include "platform/render/Sorting.hpp"
#include "platform/scene/Scenes.hpp"
#include "support/BoardTest.hpp"

using DrelkAssets::Tutorial::Tutorial;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class LessonTest : public BoardTest {
protected:
    /// Plays the board, and steps until the lesson's first message shows.
    void Teach(std::string_view board, const std::function<void(Lesson)>& write) {
        // Holds `write` by reference, so it has to run inside the Play call below, while the
        // caller's function still exists.
        setUpScene = [&](Scene& scene, Match3Runner&) {
            AddBoosters(scene);
            write(Lesson(scene.Add("Lessons"), "Test", AddTutorialOverlay(scene)));
        };
        Play(board);
        Scenes::Find<Tutorial>()->RunTutorial();
        StepSeconds(1);
    }

    static bool IsOver() { return !Scenes::Find<Tutorial>()->IsRunning(); }

    // The search starts at the parent, so a sorting group on the object itself does not count.
    // Without a parent or a group above it, the object is not lifted.
    static bool IsLifted(const SceneObject& object) {
        const SceneObject* holder = object.Parent();
        const auto* group = holder ? holder->FindInParents<SortingGroup>() : nullptr;
        return group && group->sortingOrder == TutorialOrder::kLifted;
    }

    std::vector<int> TintedCornersOf(int x, int y) const {
        std::vector<int> angles;
        for (const SceneObject* child : Cell(x, y).Object().Children()) {
            if (child->Name().starts_with("CornerTint") && child->IsActiveSelf()) {
                // Rounded to whole degrees, so that float angles can be compared exactly.
                angles.push_back(Math::RoundToInt(child->LocalAngle()));
            }
        }
        return angles;
    }
};

constexpr const char* kWords = "Lesson/FirstSwap";

TEST_F(LessonTest, ASwapPromptLightsItsCellsAllowsNothingElseAndPutsEverythingBack) {
    Teach(R"(r r g b *
             b y r g #)",
          [](Lesson lesson) { lesson.Swap(kWords, {2, 0}, {2, 1}, {{1, 0}, {4, 1}}); });
    EXPECT_TRUE(IsLifted(Cell(1, 0).Item()->Object()));
    EXPECT_FALSE(IsLifted(Cell(0, 0).Item()->Object()));
    // The lit cells form a corner: (1, 0), (2, 0) and (2, 1). A corner is tinted where neither of
    // its two sides touches another lit cell: 0 is top right, 90 top left, 180 bottom left and 270
    // bottom right. The left end thus has both left corners, the bend just the top right, and the
    // lower end both bottom ones.
    EXPECT_THAT(TintedCornersOf(1, 0), ElementsAre(90, 180));
    EXPECT_THAT(TintedCornersOf(2, 0), ElementsAre(0));
    EXPECT_THAT(TintedCornersOf(2, 1), ElementsAre(180, 270));

    // The tap and the swap both involve the powerup at (4, 0) and would cost a move on a free
    // board, so an unchanged limit shows that they were refused.
    Tap(4, 0);
    Swap({3, 0}, {4, 0});
    Settle();
    EXPECT_EQ(Runner().CurrentLimit(), 20);

    // The lesson names this pair as (2, 0) and (2, 1); swapping from the other end is accepted
    // too.
    Swap({2, 1}, {2, 0});
    Settle();
    EXPECT_TRUE(IsOver());
    EXPECT_EQ(Runner().CurrentLimit(), 19);
    EXPECT_FALSE(Runner().IsAllowedSwapsSet());
    EXPECT_THAT(TintedCornersOf(2, 1), IsEmpty());
    EXPECT_EQ(Cell(2, 1).Item()->Object().Parent(), &Runner().GridItemParent());
}

TEST_F(LessonTest, KeptCellsSurviveATapAndTheNextStepWaitsForTheBoard) {
    Teach("- r B g", [](Lesson lesson) {
        // The powerup clears its whole row, so the block at (2, 0) is there for the second step
        // because Keep protects it.
        lesson.Tap(kWords, {0, 0}).Keep({{2, 0}}).Show(kWords, {.items = {ItemTypeEnum::Block}});
    });
    Tap(0, 0);
    StepFrames(3);
    // The tap has been answered and its limits are lifted, but the board is still busy, so the
    // next step has not raised the block yet.
    EXPECT_FALSE(Runner().IsAllowedClicksSet());
    EXPECT_FALSE(IsLifted(Cell(2, 0).Item()->Object()));

    Settle();
    StepSeconds(1);
    ASSERT_EQ(Cell(2, 0).ItemType(), ItemTypeEnum::Block);
    EXPECT_TRUE(IsLifted(Cell(2, 0).Item()->Object()));
    // The protection ends with the step that asked for it, or the block would stay locked.
    EXPECT_FALSE(Runner().IsCellLocked(Cell(2, 0)));
}

TEST_F(LessonTest, APromptAtAHoleShowsNoHandAndStillAllowsOnlyItsMoves) {
    // Cell (0, 0) is a hole, so the prompt has no piece to point at. The limit on taps holds all
    // the same, and the lesson stays open because its tap can't be made.
    Teach("# r b g", [](Lesson lesson) { lesson.Tap(kWords, {0, 0}); });
    EXPECT_TRUE(Runner().IsAllowedClicksSet());
    Swap({2, 0}, {3, 0});
    Settle();
    EXPECT_EQ(Runner().CurrentLimit(), 20);
    EXPECT_FALSE(IsOver());
}

TEST_F(LessonTest, ATapPromptTakesABoosterAsItsAnswerOnceThatHasClosedItsScreen) {
    Teach("- r b g", [](Lesson lesson) { lesson.Tap(kWords, {0, 0}); });
    Scenes::Find<BoosterShuffle>()->TryForceUse();
    StepSeconds(1);
    // Using the booster answers the prompt, but the lesson waits for the confirmation screen to
    // hide before it ends and frees the taps.
    EXPECT_FALSE(IsOver());

    Scenes::Find<BoosterConfirmationScreen>()->UiScreen().Hide();
    EXPECT_TRUE(StepUntil(IsOver, 1));
    EXPECT_FALSE(Runner().IsAllowedClicksSet());
}

TEST_F(LessonTest, AFloorLayerIsShownWithItsItemAlsoWhenTheStepBeforeShowedIt) {
    Teach("r g b \n [floor] \n I . .", [](Lesson lesson) {
        lesson.Show(kWords, {.floors = {UnderlayTypeEnum::Ice}}).Show(kWords, {.floors = {UnderlayTypeEnum::Ice}});
    });
    for (int step = 0; step < 2; ++step) {
        EXPECT_TRUE(IsLifted(Cell(0, 0).Underlay()->Object()));
        // The step asks for the floor alone, yet the item standing on it is lifted as well.
        EXPECT_TRUE(IsLifted(Cell(0, 0).Item()->Object()));
        EXPECT_FALSE(IsLifted(Cell(1, 0).Item()->Object()));
        // Stands for the player's tap that ends a step. The first pass moves from one Show to an
        // identical one, so the cell is put back and has to be lifted again.
        TutorialTappedEvent().Invoke();
        StepFrames(2);
    }
    EXPECT_TRUE(IsOver());
    // Cell, floor and item are lifted together but belong to three different parents, and each
    // must return to its own.
    EXPECT_EQ(Cell(0, 0).Object().Parent(), Runner().Grid().cellParent);
    EXPECT_EQ(Cell(0, 0).Underlay()->Object().Parent(), &Runner().GridUnderlayParent());
    EXPECT_EQ(Cell(0, 0).Item()->Object().Parent(), &Runner().GridItemParent());
}

}  // namespace
