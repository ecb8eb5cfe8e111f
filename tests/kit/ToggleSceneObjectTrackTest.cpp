/*
 * Plays timelines whose clips switch a lantern on or off, and reads its active flag at chosen
 * moments. The director sits on a separate stage object, so switching the lantern does not switch
 * off the object that plays the timeline.
 */
#include "kit/timeline/ToggleSceneObjectTrack.hpp"
#include "platform/animation/Director.hpp"
#include "platform/scene/SceneObject.hpp"
#include "support/GameTest.hpp"

namespace {

using namespace Kit;

class ToggleSceneObjectTrackTest : public GameTest {
protected:
    SceneObject& stage = SceneObject::Create("Stage");
    // Needs the stage, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    Director& director = stage.Add<Director>();
    SceneObject& lantern = SceneObject::Create("Lantern");
};

TEST_F(ToggleSceneObjectTrackTest, EachClipSwitchesTheObjectWhenReachedAndTheEndUndoesNothing) {
    ToggleSceneObjectTrack track;
    track.AddToggle(0.5f, false).AddToggle(1, true, 0.5f).AddToggle(2, false);
    struct Moment {
        float at;
        bool isLit;
    };
    // The clip that lights the lantern runs from 1 to 1.5, so the moment at 1.75 shows that its
    // end does not put the lantern out again.
    const std::vector<Moment> moments{{0.25f, true}, {0.75f, false}, {1.25f, true}, {1.75f, true}, {2.5f, false}};

    director.Play(Timeline().On(lantern).Add(track));
    float now = 0;
    for (const Moment& moment : moments) {
        // Steps only the difference from the last moment, as play time adds up.
        StepSeconds(moment.at - now);
        now = moment.at;
        EXPECT_EQ(lantern.IsActiveSelf(), moment.isLit) << "at " << moment.at;
    }
    EXPECT_FALSE(director.IsPlaying());
}

TEST_F(ToggleSceneObjectTrackTest, AClipActsOnceAPlayEvenWhenThePlayHeadComesBack) {
    ToggleSceneObjectTrack track;
    track.AddToggle(0.5f, false, 1);
    const Timeline closing = Timeline().On(lantern).Add(track).Lasting(3);

    director.Play(closing);
    StepSeconds(0.75f);
    EXPECT_FALSE(lantern.IsActiveSelf());
    lantern.SetActive(true);
    // The play head is now at 1, inside the clip from 0.5 to 1.5. Going back to 0.6 stays inside
    // it as well, so a clip that acted on every frame or on every seek would put the lantern out.
    StepSeconds(0.25f);
    director.Seek(0.6f);
    StepFrames(3);
    EXPECT_TRUE(lantern.IsActiveSelf());

    // A new play makes new clips, which act again.
    director.Play(closing);
    StepSeconds(0.75f);
    EXPECT_FALSE(lantern.IsActiveSelf());
}

TEST_F(ToggleSceneObjectTrackTest, ATrackBoundToNothingChangesNothing) {
    ToggleSceneObjectTrack track;
    track.AddToggle(0, false, 1);
    SceneObject& gone = SceneObject::Create("Gone");
    const Timeline closing = Timeline().On(gone).Add(track);
    // Destroyed after the binding was made, so the timeline still holds a target, but one that is
    // gone.
    gone.DestroyImmediately();

    director.Play(closing);
    StepSeconds(1.5f);
    EXPECT_TRUE(stage.IsActiveSelf());
    EXPECT_TRUE(lantern.IsActiveSelf());
}

}  // namespace
