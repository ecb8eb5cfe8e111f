/*
 * Times playback by the frame clock, without an audio device and then with SDL's dummy driver, and
 * checks that a missing clip does not play.
 */
#include "platform/audio/AudioSource.hpp"
#include "support/GameTest.hpp"

#include <cstdlib>

using AudioSourceTest = GameTest;

TEST_F(AudioSourceTest, PlaysForTheSameTimeWithAndWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "dummy", /*replace=*/1);
    for (const bool hasDevice : {false, true}) {
        // The clock must start again for each pass, as RealNow is compared with one clip's length
        // below.
        Restart();
        ASSERT_TRUE(!hasDevice || AudioOutput::Open());
        auto& source = Spawn<AudioSource>();
        source.clip = AudioClip::Named("level/win");
        source.pitch = 2;
        source.Play();
        ASSERT_TRUE(StepUntil([&] { return !source.IsPlaying(); }));
        EXPECT_GT(source.clip->Length(), 1);
        // Pitch 2 halves the time: a clip of 3 s ends at 1.5.
        EXPECT_NEAR(Time::RealNow(), source.clip->Length() / 2, kFrameTime);

        source.loop = true;
        source.Play();
        StepSeconds(10);
        EXPECT_TRUE(source.IsPlaying());
        source.SetEnabled(false);
        EXPECT_FALSE(source.IsPlaying());
    }
}

TEST_F(AudioSourceTest, AMissingClipIsCountedAndSilent) {
    auto& source = Spawn<AudioSource>();
    source.PlayOneShot(AudioClip::Named("ui/nothing"));
    EXPECT_FALSE(source.IsPlaying());
    ExpectFailure("ui/nothing");
}
