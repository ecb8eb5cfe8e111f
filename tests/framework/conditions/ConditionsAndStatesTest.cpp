/*
 * Checks that scene conditions are evaluated again after a scene load and that a state machine
 * calls its state's hooks in the right order. Both tests record callbacks and compare the whole
 * sequence, so an extra or missing call fails as well.
 */
#include "framework/conditions/Condition.hpp"
#include "framework/conditions/ConditionListener.hpp"
#include "framework/fsm/StateMachine.hpp"
#include "platform/scene/Scenes.hpp"
#include "support/GameTest.hpp"

using namespace DrelkAssets::ConditionSystem;
using namespace DrelkAssets::FSM;

using ConditionsTest = GameTest;
using StateMachineTest = GameTest;

TEST_F(ConditionsTest, AListenerChecksItsSceneConditionsAgainAfterEveryLoad) {
    Scenes::Register("Home", [](Scene&) {});
    Scenes::Register("Level", [](Scene&) {});
    runtime->Start();
    auto& level = Assets::Create<Zyr::ScriptableValue::ScriptableScene>();
    level.value.scene = "Level";

    std::vector<bool> answers;
    Spawn<ConditionListener>([&](ConditionListener& listener) {
        // The listener has to outlive the load, or there would be nobody left to give the second
        // answer.
        listener.Object().KeepAcrossScenes();
        listener.checkWhenCreated = true;
        listener.checkOnChange = true;
        listener.onCondition.AddStatic([&](bool isMet) { answers.push_back(isMet); });
        auto& onlyInLevel = listener.Object().Add<Condition_Scene>();
        onlyInLevel.mode = Condition_Scene::ModeEnum::whitelist;
        onlyInLevel.scenes = {level};
    });
    Scenes::Load("Level");
    StepFrames();
    // The whitelist holds just Level, so the check at creation, made in Home, gives false and the
    // one after the load gives true.
    EXPECT_THAT(answers, testing::ElementsAre(false, true));
    EXPECT_TRUE(Spawn<Condition_Scene>().ConditionMet()) << "an empty blacklist";
}

TEST_F(StateMachineTest, ItIdlesWithoutAStateAndEntersTheSameStateAgain) {
    struct Diary : State {
        std::string entries;

        void Enter() override { entries += "enter "; }
        void Execute() override { entries += "execute "; }
        void Exit() override { entries += "exit "; }
    };
    auto& machine = Spawn<StateMachine<Diary>>();
    auto& diary = Spawn<Diary>();
    // Runs a frame with no state set, which must do nothing.
    StepFrames();
    machine.SetCurrentState(diary);
    StepFrames();
    // Setting the current state again is not ignored: it exits and enters once more. No frame
    // follows, so there is no second execute.
    machine.SetCurrentState(diary);
    EXPECT_EQ(diary.entries, "enter execute exit enter ");
}
