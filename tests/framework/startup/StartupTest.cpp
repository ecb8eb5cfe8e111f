/*
 * Covers two start-up choices: whether the log is on, driven by the launch link, and the target
 * frame rate, driven by the device's memory.
 */
#include "framework/startup/LogManager.hpp"
#include "framework/startup/TargetFrameRateSetter.hpp"
#include "support/GameTest.hpp"

using namespace DrelkAssets::Utilities;
using StartupTest = GameTest;

TEST_F(StartupTest, OnlyTheExactLinksSwitchTheLog) {
    const auto open = [](std::string_view link) {
        Application::SetLaunchLink(std::string(link));
        Application::LinkActivated.Raise(Application::LaunchLink());
        return Log::IsOn();
    };
    // This link must leave even errors unlogged at start.
    Application::SetLaunchLink("DrelkAssets.Utilities.LogManager://enable");
    LogManager::OnBeforeSceneLoad();
    EXPECT_FALSE(Log::IsOn(LogLevel::Error));

    EXPECT_TRUE(open(LogManager::URL_SCHEME_ENABLE));
    // An unrelated link changes nothing, so the log stays on from the link before it.
    EXPECT_TRUE(open("garden://elsewhere"));
    EXPECT_FALSE(open(LogManager::URL_SCHEME_DISABLE));
}

TEST_F(StartupTest, LittleMemoryHalvesTheFrameRate) {
    // The two sizes sit on either side of the limit: 2499 gives 30 frames, 2500 already gives 60.
    for (const auto [memoryMb, frameRate] : {std::pair(2499, 30), std::pair(2500, 60)}) {
        Device::Current().memoryMb = memoryMb;
        TargetFrameRateSetter::SetFrameRate();
        EXPECT_EQ(Application::TargetFrameRate(), frameRate);
    }
}
