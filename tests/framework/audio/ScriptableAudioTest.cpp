/*
 * Checks which audio sources the manager starts, shares, reuses, mutes and stops when sounds are
 * played through tracks. Sounds are silent one-second clips, so a test knows when a source falls
 * idle just by stepping time. The sources live under the AudioManager's object and are inspected
 * there, while sequence timing is measured with a track that records start times in place of
 * playing.
 */
#include "content/framework/Sounds.hpp"
#include "framework/audio/AudioManager.hpp"
#include "framework/audio/ButtonAudioSetter.hpp"
#include "framework/audio/ScriptableAudio.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/ui/Button.hpp"
#include "support/UiTest.hpp"

using namespace DrelkAssets::Audio;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class ScriptableAudioTest : public UiTest {
protected:
    // Makes a fresh asset per call, so two calls give two different sounds on the same track.
    // Tests that need the same sound twice must keep the returned reference.
    static ScriptableAudioSimple& OneSecondSound(AudioTrack& track = EffectsTrack()) {
        auto& sound = Assets::Create<ScriptableAudioSimple>();
        sound.audioTrack = track;
        sound.audioClip = AudioClip::Silence(1);
        return sound;
    }

    // Idle sources stay in the manager's hierarchy for reuse, so they are filtered out here. The
    // order is that of the hierarchy, which lets a test tell the sources apart with front and
    // back.
    static std::vector<AudioSource*> Playing() {
        auto sources = AudioManager::Instance().Object().FindAllInChildren<AudioSource>();
        std::erase_if(sources, [](const AudioSource* source) { return !source->IsPlaying(); });
        return sources;
    }
};

/// Notes when each clip starts.
struct TimingTrack : AudioTrack {
    std::vector<float> starts;

    // Uses the real clock, so starts can be measured even while the time scale is 0.
    void Play_Flat(AudioClip*, float, bool, PlayCondition) override { starts.push_back(Time::RealNow()); }
};

TEST_F(ScriptableAudioTest, PlaysOnceAnInstantAndReusesIdleSources) {
    ScriptableAudio& sound = OneSecondSound();
    sound.Play_Flat();
    // A repeat in the same instant is dropped, whereas the one after the next frame step gets a
    // second source because the first is still busy.
    sound.Play_Flat();
    ASSERT_THAT(Playing(), SizeIs(1));
    AudioSource* first = Playing().front();

    StepFrames();
    sound.Play_Flat();
    EXPECT_THAT(Playing(), SizeIs(2));

    // Both one-second clips have ended by now, so the next play takes the first idle source and no
    // third one is needed.
    StepSeconds(1.1f);
    sound.Play_Flat();
    EXPECT_THAT(Playing(), ElementsAre(first));
}

TEST_F(ScriptableAudioTest, OnlyOneShotsOfOneVolumeShareASource) {
    AudioClip& clip = AudioClip::Silence(1);
    EffectsTrack().Play_Flat(&clip, 0.5f, false, nullptr);
    EffectsTrack().Play_Flat(&clip, 0.5f, false, nullptr);
    EXPECT_THAT(Playing(), SizeIs(1));
    // A different volume needs a source of its own, and so does a loop, which makes three. After
    // two seconds the one-shots have ended and the loop is left.
    EffectsTrack().Play_Flat(&clip, 0.7f, false, nullptr);
    EffectsTrack().Play_Flat(&clip, 0.5f, true, nullptr);
    EXPECT_THAT(Playing(), SizeIs(3));
    StepSeconds(2);
    EXPECT_THAT(Playing(), SizeIs(1));
}

TEST_F(ScriptableAudioTest, ConditionalSoundsEndWithTheirObject) {
    SceneObject& owner = SceneObject::Create("Owner");
    OneSecondSound().Play_Flat_Loop(owner);
    OneSecondSound().Play_Following_Loop_Conditional(owner);
    owner.SetPosition({3, 4, 0});
    // Two seconds outlast the one-second clips, so whatever still plays is looping. The source at
    // the back belongs to the following sound and must have moved with its owner.
    StepSeconds(2);
    ASSERT_THAT(Playing(), SizeIs(2));
    EXPECT_EQ(Playing().back()->Object().Position(), owner.Position());

    owner.SetActive(false);
    StepFrames();
    EXPECT_THAT(Playing(), IsEmpty());
}

TEST_F(ScriptableAudioTest, AnOldWatcherSparesTheNextSoundOnItsSource) {
    SceneObject& owner = SceneObject::Create("Owner");
    OneSecondSound().Play_Flat_Once(owner);
    AudioSource* source = Playing().front();
    // Stopping the source by hand leaves it idle while the first sound's watcher still waits for
    // the owner. The next sound takes over this source, and disabling the owner must not silence
    // it.
    source->Stop();
    OneSecondSound().Play_Flat();
    owner.SetActive(false);
    StepFrames(2);
    EXPECT_THAT(Playing(), ElementsAre(source));
}

TEST_F(ScriptableAudioTest, NewMusicCutsTheOldAndIsMutedByItsSwitch) {
    OneSecondSound(MusicTrack()).Play_Flat(/*loop=*/true);
    StepFrames();
    MusicTrack().SetIsOn(false);
    EXPECT_TRUE(Playing().front()->mute);

    ScriptableAudioSimple& next = OneSecondSound(MusicTrack());
    next.Play_Flat(/*loop=*/true);
    StepFrames();
    ASSERT_THAT(Playing(), SizeIs(1));
    EXPECT_EQ(Playing().front()->clip, next.audioClip);
    // The switch was turned off before this clip began, so the new music must start muted.
    EXPECT_TRUE(Playing().front()->mute);
    MusicTrack().SetIsOn(true);
    EXPECT_FALSE(Playing().front()->mute);
}

TEST_F(ScriptableAudioTest, ALoopedSequenceOverlapsItsClipsInRealTime) {
    auto& track = Assets::Create<TimingTrack>();
    auto& sequence = Assets::Create<ScriptableAudioSequence>();
    sequence.audioTrack = track;
    sequence.overlap = 0.25f;
    sequence.Play_Flat(/*loop=*/true);  // With no clips yet, this must not hang.

    sequence.audioClips.assign(3, AudioClip::Silence(1));
    // With scaled time frozen, the sequence can advance only by real time.
    Time::SetScale(0);
    sequence.Play_Flat(/*loop=*/true, [] { return Time::RealNow() < 2.5f; });
    StepSeconds(5);
    const auto about = [](float seconds) { return FloatNear(seconds, 4 * kFrameTime); };
    // Each clip starts 1 - 0.25 = 0.75 seconds after the one before. The fourth start is the
    // loop's return to the first clip, and a fifth at 3.0 is refused because the condition ends at
    // 2.5.
    EXPECT_THAT(track.starts, ElementsAre(about(0), about(0.75f), about(1.5f), about(2.25f)));
}

TEST_F(ScriptableAudioTest, AButtonClicksOnlyWhenPressedAndReleasedOnItself) {
    // The setter starts before any button exists, so it has to notice buttons that are added
    // later.
    Spawn<ButtonAudioSetter>([](ButtonAudioSetter& setter) { setter.audio = OneSecondSound(); });
    StepFrames();
    SceneObject& left = AddBox({0, 0}, {200, 200});
    left.Add<Button>();
    AddBox(left, {0, 0}, {50, 50});
    AddBox({300, 0}, {200, 200}).Add<Button>();
    AddBox({600, 0}, {200, 200});

    Press({100, 100});
    MoveTo({400, 100});
    Release();
    Tap({700, 100});
    EXPECT_THAT(Playing(), IsEmpty());

    // The press lands on the small child box and the release on the button around it. Both belong
    // to the same button, so this counts as a click.
    Press({20, 20});
    MoveTo({100, 100});
    Release();
    StepFrames(3);
    EXPECT_THAT(Playing(), SizeIs(1));
}

}  // namespace
