/*
 * Drives listeners, value lists, screens and the game state manager through a spawned scene and
 * checks what their callbacks report. Each test sets up its component in the lambda given to
 * Spawn, so assets and callbacks are wired before the component starts. Callbacks append to a
 * local string, counter or vector, and the order in that record is what gets compared.
 */
#include "framework/logging/TypedLogger.hpp"
#include "framework/screens/GameStateManager.hpp"
#include "framework/screens/UiScreen.hpp"
#include "framework/values/ScriptableEventListener.hpp"
#include "framework/values/ScriptableValueList.hpp"
#include "framework/values/ScriptableValueListener.hpp"
#include "support/GameTest.hpp"

namespace {

using namespace DrelkAssets::GameManagement;
using namespace DrelkAssets::UiScreenSystem;
using namespace Zyr::ScriptableValue;
using testing::ElementsAre;

using ValueAssets = GameTest;
using GameState = GameTest;

TEST_F(ValueAssets, AListenerStartsInStepAndHearsEveryWrite) {
    auto& isOpen = Assets::Create<ScriptableBool>();
    std::string heard;
    Spawn<ScriptableBoolListener>([&](ScriptableBoolListener& listener) {
        listener.scriptableValue = isOpen;
        listener.onValue.AddStatic([&](bool value) { heard += value ? "1" : "0"; });
        listener.onNotValue.AddStatic([&](bool value) { heard += value ? "1" : "0"; });
        listener.onTrue.AddStatic([&] { heard += "T "; });
        listener.onFalse.AddStatic([&] { heard += "F "; });
    });
    // The first group, "01F ", comes from this step: the listener reports the current value,
    // false, before anybody writes to it. Each later write adds "10T ", and the second does so
    // although the value stays true.
    StepFrames();
    isOpen.SetValue(true);
    isOpen.SetValue(true);

    EXPECT_EQ(heard, "01F 10T 10T ");
}

TEST_F(ValueAssets, ListsClampAndLoop) {
    auto& names = Assets::Create<ScriptableStringList>();
    EXPECT_EQ(names.GetRandom(), "");
    names.value = {"a", "b", "c"};
    // Clamping turns -5 into index 0 and 6 into index 2, giving "a" and "c". Looping takes 4
    // modulo 3, index 1, giving "b".
    EXPECT_EQ(names.GetAt_Clamped(-5) + names.GetAt_Clamped(6) + names.GetAt_Looped(4), "acb");
}

TEST_F(ValueAssets, AMissingEventAssetIsAWiringFault) {
    Spawn<ScriptableEventListener>().Object().DestroyImmediately();
    ExpectFailure("ScriptableEvent is null!");
}

TEST_F(ValueAssets, AScreenFollowsItsEventAssets) {
    auto& show = Assets::Create<ScriptableEvent>();
    int showings = 0;
    auto& screen = Spawn<UiScreen>([&](UiScreen& self) {
        self.content = self.Object().AddChild("Content");
        self.showEvent = show;
        self.onShow.AddStatic([&] { ++showings; });
    });
    // Hiding first makes the first Invoke a real change. The second finds the screen already shown
    // and must not raise onShow again.
    screen.Hide();
    show.Invoke();
    show.Invoke();

    EXPECT_TRUE(screen.IsShown());
    EXPECT_EQ(showings, 1);
}

TEST_F(GameState, RefusesChangesThatMakeNoSenseAndNeverLeavesTimeFrozen) {
    using enum GameStateEnum;
    std::vector<GameStateEnum> heard;
    auto& manager = Spawn<GameStateManager>([&](GameStateManager& self) {
        self.changeTimeScaleOnPause = true;
        self.GameStateChanged.AddStatic([&](GameStateEnum state) { heard.push_back(state); });
    });
    // The first playing goes unreported because the manager is already in that state, as does the
    // repeated paused. After win, both lose and playing are refused until notPlaying comes, and
    // win is refused from notPlaying.
    for (const auto state : {playing, paused, paused, win, lose, playing, notPlaying, win, playing, paused}) {
        manager.SetGameState(state);
    }
    EXPECT_THAT(heard, ElementsAre(paused, win, notPlaying, playing, paused));
    EXPECT_EQ(Time::Scale(), 0);

    // The manager is destroyed while paused, with the time scale at 0, so it has to restore the
    // scale on its way out.
    manager.Object().DestroyImmediately();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(GameState, LogLinesCarryTheFullNameOfTheirType) {
    CaptureLog();
    Zyr::Core::TypedLogger::LogWarning<GameStateManager>("Hello");
    Zyr::Core::TypedLogger::LogAssertion<GameStateManager>("Never");
    EXPECT_THAT(logLines, ElementsAre("DrelkAssets.GameManagement.GameStateManager: Hello"));
}

}  // namespace
