/*
 * Puts the goal panel and the move counter on a board's HUD and checks how they follow the play:
 * labels, flying icons, the tick, the theme and the numbers saved after a win. The fixture hands
 * setUpScene to the board test, so the HUD is in place when Play opens a level. From then on the
 * tests look widgets up in the scene.
 */
#include "content/match3/screens/GoalPanel.hpp"
#include "content/theme/Widgets.hpp"
#include "match3/engine/data/LevelData.hpp"
#include "match3/engine/runner/Match3Runner.hpp"
#include "match3/level/hud/FlyingLevelTarget.hpp"
#include "match3/level/hud/LevelTargetDisplayer.hpp"
#include "match3/level/hud/PowerupAndMoveCounter.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "support/BoardTest.hpp"

using testing::ElementsAre;

namespace {

class GoalCounterTest : public BoardTest {
protected:
    GoalCounterTest() {
        // Has to be set before Play, which uses it while building the scene. The panel is kept
        // because the theme test reads its sprite.
        setUpScene = [this](Scene& scene, Match3Runner& board) {
            SceneObject& canvas = Widgets::AddScreenCanvas(scene, "Hud", CanvasOrder::kHud).Object();
            panel = AddGoalPanel(canvas, Widgets::Top(0, -170, 1040, 260), board).root;
            canvas.Add<PowerupAndMoveCounter>();
        };
    }

    static LevelTargetDisplayer& Counter() { return *Scenes::Find<LevelTargetDisplayer>(); }
    static int IconsInFlight() { return Lists::Count(Scenes::FindAll<FlyingLevelTarget>()); }
    // The check mark is always present as a child, and a scale above zero is what makes it count
    // as shown.
    static bool IsTickedOff() { return Counter().Object().FindChild("check")->LocalScale().x > 0; }

    Ref<SceneObject> panel;
};

TEST_F(GoalCounterTest, TheLabelStepsDownAsEachIconLandsAndOnlyTheLastLandingTicksTheGoalOff) {
    Play("r g r y r b r", "goal = red 3");
    StepFrames(2);
    // Hits four reds for a goal of three, so the fourth has nothing left to count for.
    for (const int x : {0, 2, 4, 6}) {
        Hit(x, 0);
    }
    EXPECT_EQ(IconsInFlight(), 3) << "a piece beyond the goal flies no icon";

    std::vector<std::string> landings;
    for (int left = 2; left >= 0; --left) {
        EXPECT_FALSE(IsTickedOff());
        // Waits for one landing after another: 2, then 1, then 0 icons left in the air.
        ASSERT_TRUE(StepUntil([&] { return IconsInFlight() <= left; }));
        landings.push_back(Counter().labelText->text);
    }
    // The last landing leaves the label at "1". The tick takes over from it and needs the half
    // second below to grow.
    EXPECT_THAT(landings, ElementsAre("2", "1", "1"));
    StepSeconds(0.5f);
    EXPECT_TRUE(IsTickedOff());
}

TEST_F(GoalCounterTest, GoalsWithoutIconsAndHiddenCountersChangeAtOnce) {
    Play("B r g B", "goal = block \n goal = red 9");
    StepFrames(2);
    // The block goal comes first, so Counter() finds that one and the red counter is the last in
    // the list.
    LevelTargetDisplayer& red = *Scenes::FindAll<LevelTargetDisplayer>().back();
    red.Object().SetActive(false);

    Hit(0, 0);
    Hit(1, 0);

    // The block goal has no number of its own and takes the two blocks on the board: 2 - 1 = 1.
    // The hidden red counter goes from 9 to 8 without waiting for an icon.
    EXPECT_EQ(Counter().labelText->text, "1");
    EXPECT_EQ(red.labelText->text, "8");
    EXPECT_EQ(IconsInFlight(), 0);
    Hit(3, 0);
    StepSeconds(0.3f);
    EXPECT_TRUE(IsTickedOff());
}

TEST_F(GoalCounterTest, ThePanelWearsTheThemeOfTheDifficulty) {
    const std::pair<std::string, std::string> cases[] = {
        {"normal", "normal"}, {"hard", "hard"}, {"super-hard", "super"}};
    for (const auto& [difficulty, look] : cases) {
        Play("r g", "difficulty = " + difficulty);
        StepFrames(2);
        // The child is called panel_normal under every theme; the sprite it wears is what changes.
        EXPECT_EQ(panel->FindChild("panel_normal")->Get<Image>().sprite, Sprite::Named("level/hud/panel_" + look))
            << difficulty;
        Restart();
    }
}

TEST_F(GoalCounterTest, AWinSavesItsMovesAndThePowerupsThatItHadOrMade) {
    Play(R"(r r g r *
            b y r y b)",
         "goal = red 4");
    StepFrames(2);
    // Lines up r r r r in the top row, which meets the goal and makes a powerup. With the *
    // already on the board, two are saved.
    Swap({2, 1}, {2, 0});

    // The default of -1 tells a value not yet saved from a saved one.
    ASSERT_TRUE(StepUntil([] { return SaveStore().GetInt("lastMoveCount_1", -1) == 1; }));
    EXPECT_EQ(SaveStore().GetInt("lastPowerupCount_1"), 2);
}

}  // namespace
