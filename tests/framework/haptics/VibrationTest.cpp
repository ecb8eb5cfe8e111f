/*
 * Checks which vibration requests reach the device by reading the events it writes to the journal.
 * The result depends on the player's switch, a minimum interval and the system's SDK level.
 */
#include "content/framework/Vibrations.hpp"
#include "framework/haptics/VibrationManager.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/Journal.hpp"
#include "support/GameTest.hpp"

using DrelkAssets::Haptics::VibrationManager;
using testing::ElementsAre;

namespace {

class VibrationTest : public GameTest {
protected:
    static std::vector<std::string> Felt() {
        std::vector<std::string> events;
        for (const JournalEntry& entry : Journal::Current().Recent()) {
            events.push_back(entry.source + " " + entry.event);
        }
        return events;
    }
};

TEST_F(VibrationTest, NeedsTheSwitchAndOnlyTheMotorRestartsTheInterval) {
    Spawn<VibrationManager>().minInterval = 0.2f;
    // The interval has to run in real time, so it is tested with scaled time frozen.
    Time::SetScale(0);
    MediumVibration().Vibrate();
    EXPECT_THAT(Felt(), testing::IsEmpty());

    VibrationManager::SetIsVibrationOn(true);
    LightVibration().Vibrate();
    // The light preset does not start the interval, so this one passes and starts it. At 0.1
    // seconds both requests are dropped, and at 0.25 the 0.2 seconds are over.
    MediumVibration().Vibrate();
    StepSeconds(0.1f);
    LightVibration().Vibrate();
    HeavyVibration().Vibrate();
    StepSeconds(0.15f);
    NopeVibration().Vibrate();
    EXPECT_THAT(Felt(), ElementsAre("haptics preset", "vibration effect", "vibration effect"));
}

TEST_F(VibrationTest, AnOldSystemGetsTheRawPattern) {
    // Android has VibrationEffect from API level 26, so level 25 must fall back to a raw pattern.
    Device::Current().sdkLevel = 25;
    VibrationManager::SetIsVibrationOn(true);
    CreateVibrationManager();
    NopeVibration().Vibrate();
    EXPECT_THAT(Felt(), ElementsAre("vibration pattern"));
}

}  // namespace
