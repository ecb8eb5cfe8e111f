/*
 * Checks that Main() follows the listeners that are on, ordered by when each was last enabled, and
 * is null with none.
 */
#include "platform/audio/AudioListener.hpp"
#include "support/GameTest.hpp"

using AudioListenerTest = GameTest;

TEST_F(AudioListenerTest, TheMainOneIsTheEarliestEnabledOfThoseStillListening) {
    EXPECT_EQ(AudioListener::Main(), nullptr);
    auto& first = Spawn<AudioListener>();
    auto& second = Spawn<AudioListener>();
    EXPECT_EQ(AudioListener::Main(), &first);

    first.Object().SetActive(false);
    EXPECT_EQ(AudioListener::Main(), &second);
    first.Object().SetActive(true);
    // Coming back on puts first behind second.
    EXPECT_EQ(AudioListener::Main(), &second);
    second.Object().DestroyImmediately();
    EXPECT_EQ(AudioListener::Main(), &first);
}
