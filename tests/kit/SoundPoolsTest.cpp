/*
 * Checks two separate ways of playing sound. AudioManager keeps a pool of sources per clip type,
 * hands out a free one for a play and adds another when all are busy; audio events choose a clip
 * and a volume, play through the manager and remember the source they got. AudioPlayer instead
 * plays on one source, with a mute switch kept in the save store. Both are reached through a
 * static instance, so calls made while there is none are covered too. Stepped game time decides
 * when a clip is over and its source is free again.
 */
#include "kit/audio/AudioManager.hpp"
#include "kit/audio/AudioPlayer.hpp"
#include "kit/audio/AudioSourcePool.hpp"
#include "kit/audio/AudioTest.hpp"
#include "kit/audio/HyperAudioEvent.hpp"
#include "platform/audio/AudioListener.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/input/InputFeed.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/ui/Image.hpp"
#include "support/GameTest.hpp"

#include <set>

namespace {

using namespace Kit;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class SoundPoolsTest : public GameTest {
protected:
    SoundPoolsTest() {
        // The listener comes before the manager, so that there is one for the manager to find; a
        // manager spawned without one plays nothing at a place.
        SceneObject& ears = SceneObject::Create("Ears");
        ears.SetPosition(kListenerAt);
        ears.Add<AudioListener>();
        manager = Spawn<AudioManager>([](AudioManager& made) { made.ListenerArea = {10, 5}; });
    }

    static AudioClip& Clip(float seconds = 1) { return AudioClip::Silence(seconds); }

    // The event type is named at the call, and the new asset is filled in before it is returned.
    template <class Event>
    static Event& MakeEvent(const std::function<void(Event&)>& configure) {
        auto& event = Assets::Create<Event>();
        configure(event);
        return event;
    }

    /// The sources of a pool that are sounding, in the order the pool made them.
    std::vector<AudioSource*> Playing(ClipType clipType) const {
        std::vector<AudioSource*> playing;
        // A clip type may have no pool yet, which counts as nothing playing.
        if (const auto pool = manager->Sources.find(clipType); pool != manager->Sources.end()) {
            for (const Ref<AudioSource>& source : pool->second->AllSource) {
                if (source->IsPlaying()) {
                    playing.push_back(source.Get());
                }
            }
        }
        return playing;
    }

    // Gives 0 for a pool that does not exist as well as for one without sources.
    int PoolSize(ClipType clipType) const {
        const auto pool = manager->Sources.find(clipType);
        return pool == manager->Sources.end() ? 0 : static_cast<int>(pool->second->AllSource.size());
    }

    // Lies away from the origin, so an area measured from the origin instead of from the listener
    // would fail the checks.
    static constexpr Vector3 kListenerAt{100, 7, 200};
    Ref<AudioManager> manager;
};

TEST_F(SoundPoolsTest, APoolGrowsOnlyWhenEverySourceIsBusyAndReusesTheFinishedOnes) {
    // After the one-second step below the short clip is over, while the two long ones still have a
    // second to go.
    AudioClip& shortClip = Clip(0.5f);
    AudioClip& longClip = Clip(2);
    AudioSource* first = AudioManager::PlayClip(&shortClip, ClipType::sfx, 0.8f, false);
    AudioSource* second = AudioManager::PlayClip(&longClip, ClipType::sfx, 1, false);
    AudioManager::PlayClip(&longClip, ClipType::sfx, 1, false);
    EXPECT_EQ(PoolSize(ClipType::sfx), 3);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->volume, 0.8f);
    EXPECT_EQ(first->Object().Name(), "sfx");
    // Sources of one clip type sit on the same child object, which is named after the type and
    // hangs under the manager.
    EXPECT_EQ(&first->Object(), &second->Object());
    EXPECT_EQ(first->Object().Parent(), &manager->Object());

    StepSeconds(1);
    AudioSource* reused = AudioManager::PlayClip(&longClip, ClipType::sfx, 0.5f, false);
    EXPECT_EQ(reused, first);
    EXPECT_EQ(reused->clip.Get(), &longClip);
    EXPECT_EQ(reused->volume, 0.5f);
    // All three sources are busy again, so this play needs a fourth.
    AudioManager::PlayClip(&longClip, ClipType::sfx, 1, false);
    EXPECT_EQ(PoolSize(ClipType::sfx), 4);

    // Music has a pool of its own, under a child of its own.
    AudioSource* music = AudioManager::PlayClip(&longClip, ClipType::music, 1, true);
    EXPECT_EQ(music->Object().Name(), "music");
    EXPECT_EQ(PoolSize(ClipType::music), 1);
    EXPECT_EQ(PoolSize(ClipType::sfx), 4);
}

TEST_F(SoundPoolsTest, OnlyALoopingSourceIsStoppedAndItGoesBackToThePool) {
    AudioClip& clip = Clip(1);
    AudioSource* once = AudioManager::PlayClip(&clip, ClipType::sfx, 1, false);
    AudioSource* looping = AudioManager::PlayClip(&clip, ClipType::sfx, 1, true);

    // The one-shot source is left to run out by itself, which is why it alone is still playing
    // below.
    AudioManager::StopSource(ClipType::sfx, once);
    AudioManager::StopSource(ClipType::sfx, looping);
    AudioManager::StopSource(ClipType::sfx, looping);  // already back
    AudioManager::StopSource(ClipType::music, nullptr);
    EXPECT_THAT(Playing(ClipType::sfx), ElementsAre(once));

    // If the second stop had put the source back twice, both of these plays would get it. It is
    // handed out once, and the next play has to make the third source.
    EXPECT_EQ(AudioManager::PlayClip(&clip, ClipType::sfx, 1, false), looping);
    EXPECT_NE(AudioManager::PlayClip(&clip, ClipType::sfx, 1, false), looping);
    EXPECT_EQ(PoolSize(ClipType::sfx), 3);
}

TEST_F(SoundPoolsTest, ASourceOfAnotherPoolIsStoppedButNotTakenIn) {
    AudioClip& clip = Clip(1);
    AudioSource* effect = AudioManager::PlayClip(&clip, ClipType::sfx, 1, true);
    AudioSource* music = AudioManager::PlayClip(&clip, ClipType::music, 1, true);
    // The clip type passed in is the wrong one for this source. It falls silent all the same, but
    // it must not join the free sources of the effects pool.
    AudioManager::StopSource(ClipType::sfx, music);
    EXPECT_THAT(Playing(ClipType::music), IsEmpty());
    EXPECT_THAT(Playing(ClipType::sfx), ElementsAre(effect));

    // The looping effect is still busy, so this play gets a new source, while the music pool finds
    // its own source free again.
    EXPECT_NE(AudioManager::PlayClip(&clip, ClipType::sfx, 1, false), music);
    EXPECT_EQ(AudioManager::PlayClip(&clip, ClipType::music, 1, false), music);
}

TEST_F(SoundPoolsTest, APlayAtAPlaceIsHeardOnlyWithinTheListenersArea) {
    struct Case {
        Vector3 offset;
        bool isHeard;
    };
    // The area reaches 10 along x and 5 along z, either way; height does not count.
    const std::vector<Case> cases{
        {{0, 0, 0}, true},      {{9.5f, 40, -4.5f}, true}, {{-10, 0, 5}, true},
        {{10.5f, 0, 0}, false}, {{0, 0, -5.5f}, false},    {{-11, 0, 6}, false},
    };
    for (const Case& sound : cases) {
        AudioSource* source = AudioManager::PlayClip(&Clip(), ClipType::sfx, kListenerAt + sound.offset, 1, false);
        EXPECT_EQ(source != nullptr, sound.isHeard) << sound.offset.x << ", " << sound.offset.z;
        EXPECT_EQ(manager->IsInArea(kListenerAt + sound.offset), sound.isHeard);
    }
    // No time passes, so the three plays inside the area are all still sounding. One of them lies
    // exactly on the border at -10 and 5, which therefore belongs to the area.
    EXPECT_THAT(Playing(ClipType::sfx), SizeIs(3));
}

TEST_F(SoundPoolsTest, WithoutAListenerNothingIsHeardAtAPlace) {
    // The old manager has to be gone at once, or the new one would be a duplicate and remove
    // itself instead of becoming the instance.
    manager->Object().DestroyImmediately();
    Scenes::Find<AudioListener>()->Object().DestroyImmediately();
    auto& deaf = Spawn<AudioManager>([](AudioManager& made) { made.ListenerArea = {1000, 1000}; });

    EXPECT_FALSE(deaf.Listener);
    EXPECT_EQ(AudioManager::PlayClip(&Clip(), ClipType::sfx, kListenerAt, 1, false), nullptr);
    // A play without a place does not depend on the listener.
    EXPECT_NE(AudioManager::PlayClip(&Clip(), ClipType::sfx, 1, false), nullptr);
}

TEST_F(SoundPoolsTest, ASecondManagerRemovesItselfAndTheFirstStaysUntilItGoes) {
    const Ref<AudioManager> second = Spawn<AudioManager>();
    EXPECT_EQ(AudioManager::instance, manager);
    // The duplicate is gone after the frame step; the instance stays with the first manager both
    // before and after it.
    StepFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(AudioManager::instance, manager);
    EXPECT_EQ(manager->Listener.Get(), &Scenes::Find<AudioListener>()->Object());

    manager->Object().Destroy();
    StepFrames();
    EXPECT_FALSE(AudioManager::instance);
    // With no manager a play gives null and a stop does nothing, so callers need not check for the
    // instance first.
    EXPECT_EQ(AudioManager::PlayClip(&Clip(), ClipType::sfx, 1, false), nullptr);
    AudioManager::StopSource(ClipType::sfx, nullptr);

    Spawn<AudioManager>();
    // The instance is static, so the restart has to clear it along with the manager it pointed to.
    Restart();
    EXPECT_FALSE(AudioManager::instance);
}

TEST_F(SoundPoolsTest, EventsPickTheirClipsAndAnEmptyListPlaysNothing) {
    AudioClip& a = Clip();
    AudioClip& b = Clip();
    AudioClip& c = Clip();
    auto& sequenced = MakeEvent<HyperAudioEvent_Sequenced>([&](auto& event) { event.clips = {a, b, c}; });
    std::vector<AudioClip*> order;
    // Four picks from three clips show the sequence wrapping round to its first clip.
    for (int play = 0; play < 4; ++play) {
        order.push_back(sequenced.GetClip());
    }
    EXPECT_THAT(order, ElementsAre(&a, &b, &c, &a));

    auto& random = MakeEvent<HyperAudioEvent_Random>([&](auto& event) { event.clips = {a, b}; });
    std::set<AudioClip*> picked;
    // If both clips are equally likely, the chance that 40 draws miss one of them is 2 in 2^40.
    for (int play = 0; play < 40; ++play) {
        picked.insert(random.GetClip());
    }
    EXPECT_THAT(picked, testing::UnorderedElementsAre(&a, &b));

    auto& emptySequence = MakeEvent<HyperAudioEvent_Sequenced>([](auto&) {});
    auto& emptyRandom = MakeEvent<HyperAudioEvent_Random>([](auto&) {});
    auto& noClip = MakeEvent<HyperAudioEvent_Simple>([](auto&) {});
    // Without a clip there is nothing to ask a source for, so the event remembers none and the
    // pool gains none.
    for (HyperAudioEvent* event : std::vector<HyperAudioEvent*>{&emptySequence, &emptyRandom, &noClip}) {
        event->PlayClip();
        EXPECT_FALSE(event->cachedSource);
    }
    EXPECT_EQ(PoolSize(ClipType::sfx), 0);
}

TEST_F(SoundPoolsTest, AnEventPlaysOnItsPoolAtAVolumeDrawnFromItsRange) {
    auto& chime = MakeEvent<HyperAudioEvent_Simple>([](auto& event) {
        event.clip = Clip();
        event.clipType = ClipType::music;
        event.volumeRange = {0.25f, 0.5f};
    });
    std::set<float> volumes;
    // No time passes between the plays, so no source comes free and twenty plays need twenty
    // sources.
    for (int play = 0; play < 20; ++play) {
        chime.PlayClip();
        ASSERT_TRUE(chime.cachedSource);
        EXPECT_FALSE(chime.cachedSource->loop);
        const float volume = chime.cachedSource->volume;
        EXPECT_GE(volume, 0.25f);
        EXPECT_LE(volume, 0.5f);
        volumes.insert(volume);
    }
    // A fixed volume inside the range would pass the bounds above, so the number of different
    // values is checked as well.
    EXPECT_GT(volumes.size(), 10U);
    EXPECT_EQ(PoolSize(ClipType::music), 20);

    // 20 along x is beyond the area's 10. The unheard play also has to drop the source remembered
    // from the play before, or the event would seem to be sounding.
    chime.PlayClip(kListenerAt + Vector3(20, 0, 0));
    EXPECT_FALSE(chime.cachedSource);
    chime.PlayClip(kListenerAt + Vector3(2, 0, 2));
    EXPECT_TRUE(chime.cachedSource);
}

TEST_F(SoundPoolsTest, ALoopStopsAndTurnsDownOnlyWhileItsSourceStillPlaysIt) {
    auto& fountain = MakeEvent<HyperAudioEvent_loop>([](auto& event) { event.clip = Clip(1); });
    fountain.PlayClip();
    Ref<AudioSource> source = fountain.cachedSource;
    ASSERT_TRUE(source);
    EXPECT_TRUE(source->loop);
    // Three seconds outlast the one-second clip, so the source is still playing just because it
    // loops.
    StepSeconds(3);
    fountain.SetVolume(0.3f);
    EXPECT_EQ(source->volume, 0.3f);
    fountain.StopAudio();
    EXPECT_FALSE(source->IsPlaying());

    // The source goes on to another sound, which the loop must leave alone.
    AudioClip& other = Clip(5);
    // The other sound loops on the very same source, so neither the source nor its loop flag can
    // tell the event that the sound is no longer its own.
    EXPECT_EQ(AudioManager::PlayClip(&other, ClipType::sfx, 0.9f, true), source.Get());
    fountain.SetVolume(0.1f);
    fountain.StopAudio();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->volume, 0.9f);
}

class AudioPlayerTest : public GameTest {
protected:
    AudioPlayer& AddPlayer() {
        // The saved mute is applied while the player is being spawned, so its source has to be
        // attached in the callback and not afterwards.
        return Spawn<AudioPlayer>([](AudioPlayer& player) { player.audioSource = player.Object().Add<AudioSource>(); });
    }
};

TEST_F(AudioPlayerTest, TheMuteSwitchIsSavedAndAppliedToTheNextPlayer) {
    EXPECT_FALSE(AudioPlayer::SettingMute());
    AudioPlayer& player = AddPlayer();
    EXPECT_EQ(AudioPlayer::Instance.Get(), &player);
    EXPECT_FALSE(player.audioSource->mute);

    player.ChangeMute();
    EXPECT_TRUE(player.audioSource->mute);
    EXPECT_EQ(SaveStore().GetInt("AudioPlayer"), 1);

    Restart();
    EXPECT_FALSE(AudioPlayer::Instance);
    AudioPlayer& next = AddPlayer();
    EXPECT_TRUE(next.audioSource->mute);
    next.ChangeMute();
    EXPECT_FALSE(next.audioSource->mute);
    // The fallback of -1 tells a saved 0 from a missing entry.
    EXPECT_EQ(SaveStore().GetInt("AudioPlayer", -1), 0);
}

TEST_F(AudioPlayerTest, ClipsPlayOverEachOtherOnThePlayerUnlessTheAnimationIsMuted) {
    AudioPlayer::Play(AudioClip::Silence(1));  // no player yet
    AudioPlayer::Stop();
    AudioPlayer& player = AddPlayer();
    auto& quiet = Spawn<AnimatorAudioPlayer>([](AnimatorAudioPlayer& animation) { animation.mute = true; });
    auto& loud = Spawn<AnimatorAudioPlayer>();

    quiet.PlayAudio(AudioClip::Silence(1));
    EXPECT_FALSE(player.audioSource->IsPlaying());
    loud.PlayAudio(AudioClip::Silence(1));
    StepSeconds(0.5f);
    loud.PlayAudio(AudioClip::Silence(1));
    // This is 1.25 seconds after the first clip began, so that clip is over. The second began at
    // 0.5 and lasts until 1.5, so the source is still playing.
    StepSeconds(0.75f);
    EXPECT_TRUE(player.audioSource->IsPlaying());
    // A muted animation cannot play, but it can still stop the shared player, even when another
    // animation started the clip.
    quiet.StopAudio();
    EXPECT_FALSE(player.audioSource->IsPlaying());

    player.Object().Destroy();
    StepFrames();
    EXPECT_FALSE(AudioPlayer::Instance);
}

TEST_F(AudioPlayerTest, TheMuteButtonFlipsThePlayerAndShowsWhetherItIsMuted) {
    AudioPlayer& player = AddPlayer();
    const Ref<Sprite> muted = Sprite::Named("ui/icons/sound_off");
    const Ref<Sprite> heard = Sprite::Named("ui/icons/sound");
    auto& button = Spawn<MuteBtn>([&](MuteBtn& made) {
        made.muteImage = made.Object().Add<Image>();
        made.muteSprite = muted;
        made.unMuteSprite = heard;
    });
    // By now the button has to show the player's state without having been clicked.
    StepFrames();
    EXPECT_EQ(button.muteImage->sprite, heard);

    button.OnClick();
    EXPECT_EQ(button.muteImage->sprite, muted);
    EXPECT_TRUE(player.audioSource->mute);
    button.OnClick();
    EXPECT_EQ(button.muteImage->sprite, heard);
    // Two clicks cancel out in the saved setting as well as on the source.
    EXPECT_FALSE(AudioPlayer::SettingMute());
}

TEST_F(SoundPoolsTest, TheKeysPlayTheSoundAndTheLoopAndTurnTheLoopUpAndDown) {
    auto& chime = MakeEvent<HyperAudioEvent_Simple>([](auto& event) { event.clip = Clip(1); });
    auto& fountain = MakeEvent<HyperAudioEvent_loop>([](auto& event) { event.clip = Clip(1); });
    // The events play through the manager of the pools' fixture; without one they would get no
    // source.
    auto& keys = Spawn<AudioTest>([&](AudioTest& test) {
        test.audioevent = chime;
        test.Loop = fountain;
        test.Volume = 0.85f;
    });
    const auto press = [&](Key key) {
        // The whole tap is fed in before the frame step, so the key is up again when the next tap
        // comes.
        InputFeed::PressKey(key);
        InputFeed::ReleaseKey(key);
        StepFrames();
    };

    press(Key::Space);
    EXPECT_TRUE(chime.cachedSource);
    press(Key::B);
    ASSERT_TRUE(fountain.cachedSource);
    // Two presses from 0.85 land exactly on 1, and the twelve presses down that follow end exactly
    // on 0. The sounding loop takes on the same volume.
    press(Key::Up);
    press(Key::Up);
    EXPECT_EQ(keys.Volume, 1);
    EXPECT_EQ(fountain.cachedSource->volume, 1);
    for (int step = 0; step < 12; ++step) {
        press(Key::Down);
    }
    EXPECT_EQ(keys.Volume, 0);
    EXPECT_EQ(fountain.cachedSource->volume, 0);
    press(Key::N);
    // The event still holds its source after the stop, which is why a loop has to check what that
    // source is playing before it changes anything.
    EXPECT_FALSE(fountain.cachedSource->IsPlaying());
}

}  // namespace
