/*
 * Checks which sounds play, and when, in a small scene with music, two fountains, a lantern and a
 * mute button. Open registers and starts that scene, for each test and again after a restart, and
 * Playing lists the sources of one clip type that are sounding at the moment. The checks count
 * sources in the pools, while the lantern's chime and the mute state are read from the single
 * audio player.
 */
#include "content/sample/SampleSounds.hpp"
#include "content/theme/Widgets.hpp"
#include "kit/audio/AudioManager.hpp"
#include "kit/audio/AudioPlayer.hpp"
#include "kit/audio/AudioSourcePool.hpp"
#include "kit/audio/HyperAudioEvent.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/scene/Scenes.hpp"
#include "support/GameTest.hpp"

namespace {

using namespace Kit;

constexpr const char* kScene = "SampleSoundsTestScene";

void BuildScene(Scene& scene) {
    SampleSounds::AddAudio(scene, scene.Add("Camera"));
    SceneObject& garden = scene.Add("Garden");
    SampleSounds::AddFountain(garden, {3, 0, 4});
    // Ten times as far along x as the first, to be out of earshot.
    SampleSounds::AddFountain(garden, {30, 0, 4});
    SampleSounds::AddLantern(garden, {-2, 0, 3});
    SceneObject& hud = Widgets::AddScreenCanvas(scene, "Hud", CanvasOrder::kHud).Object();
    SampleSounds::AddMuteButton(hud, Widgets::TopRight(-100, -100, 140));
}

class SampleSoundsTest : public GameTest {
protected:
    SampleSoundsTest() { Open(); }

    void Open() {
        Scenes::Register(kScene, BuildScene);
        runtime->Start(kScene);
        StepFrames();
    }

    // A type that has no pool yet gives an empty list, the same as a pool in which nothing plays.
    // The pointers are only borrowed from the pool.
    static std::vector<AudioSource*> Playing(ClipType clipType) {
        std::vector<AudioSource*> playing;
        if (const auto pool = AudioManager::instance->Sources.find(clipType);
            pool != AudioManager::instance->Sources.end()) {
            for (const Ref<AudioSource>& source : pool->second->AllSource) {
                if (source->IsPlaying()) {
                    playing.push_back(source.Get());
                }
            }
        }
        return playing;
    }
};

TEST_F(SampleSoundsTest, TheMusicAndTheNearFountainPlayThroughThePoolsAndTheLanternChimesAsItSwitches) {
    ASSERT_TRUE(AudioManager::instance);
    ASSERT_EQ(Playing(ClipType::music).size(), 1U);
    EXPECT_EQ(Playing(ClipType::music).front()->clip.Get(), &AudioClip::Named("kit/orchard"));
    ASSERT_EQ(Playing(ClipType::sfx).size(), 1U) << "the far fountain is out of earshot";
    EXPECT_EQ(Playing(ClipType::sfx).front()->clip.Get(), &AudioClip::Named("kit/fountain"));

    const SceneObject& flame = *Scenes::FindNamed("Lantern")->FindChild("Flame");
    const AudioSource& player = *AudioPlayer::Instance->audioSource;
    EXPECT_FALSE(flame.IsActiveSelf());
    EXPECT_FALSE(player.IsPlaying());
    // Counted from the first look at the flame, it is lit at 0.7 seconds, dark at 3.7 and lit
    // again at 5.7.
    StepSeconds(0.7f);
    EXPECT_TRUE(flame.IsActiveSelf());
    EXPECT_TRUE(player.IsPlaying());
    StepSeconds(3);
    EXPECT_FALSE(flame.IsActiveSelf());
    StepSeconds(2);
    EXPECT_TRUE(flame.IsActiveSelf()) << "the round starts again";

    SampleSounds::CoinSound().PlayClip();
    SampleSounds::PickSound().PlayClip();
    // The coin and the pick join the near fountain, which makes three.
    EXPECT_EQ(Playing(ClipType::sfx).size(), 3U);

    // No time is stepped after this, so the source has to stop as its object is switched off,
    // leaving the coin and the pick.
    Scenes::FindNamed("Fountain")->SetActive(false);
    EXPECT_EQ(Playing(ClipType::sfx).size(), 2U) << "the fountain's murmur ends with it";
}

TEST_F(SampleSoundsTest, TheMuteButtonSilencesThePlayerAcrossARestart) {
    auto& button = *Scenes::FindNamed("Mute")->Find<Button>();
    button.onClick.Raise();
    EXPECT_TRUE(AudioPlayer::Instance->audioSource->mute);
    EXPECT_EQ(Widgets::IconOf(button).sprite, Sprite::Named("ui/icons/sound_off"));

    Restart();
    Open();
    EXPECT_TRUE(AudioPlayer::Instance->audioSource->mute);
    // Looked up again because the first button belonged to the scene before the restart. Its icon
    // must match the saved state before anyone clicks.
    auto& again = *Scenes::FindNamed("Mute")->Find<Button>();
    EXPECT_EQ(Widgets::IconOf(again).sprite, Sprite::Named("ui/icons/sound_off"));
    again.onClick.Raise();
    EXPECT_FALSE(AudioPlayer::Instance->audioSource->mute);
    EXPECT_EQ(Widgets::IconOf(again).sprite, Sprite::Named("ui/icons/sound"));
}

TEST_F(SampleSoundsTest, TheFountainAndTheLanternStandWhereTheirParentsSpacePutsThem) {
    SceneObject& things = SceneObject::Create("Things");
    things.SetLocalPosition({10, 0, 0});
    things.SetLocalScale(0.5f);
    // Position is in world space: the parent's 10 plus 2 times 0.5 gives 11, and -4 times 0.5
    // gives -2. For the lantern, 10 minus 1 gives 9.
    EXPECT_EQ(SampleSounds::AddFountain(things, {2, 0, -4}).Position(), Vector3(11, 0, -2));
    EXPECT_EQ(SampleSounds::AddLantern(things, {-2, 0, 4}).Position(), Vector3(9, 0, 2));
}

}  // namespace
