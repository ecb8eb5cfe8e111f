/*
 * Checks what the player's record, profile and id keep over a restart and how they treat odd
 * values. Level results and attempts are capped lists that are saved, while the win streak belongs
 * to the running session alone. The later tests cover the play timer, the ids made on first use,
 * and the profile views, where just the player's own view follows a changed profile.
 */
#include "content/services/Player.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/ui/Image.hpp"
#include "services/player/UserId.hpp"
#include "services/profile/ProfileVisualPresenter.hpp"
#include "services/profile/ProfileVisualView.hpp"
#include "support/GameTest.hpp"

using PlayerRecordTest = GameTest;
using testing::MatchesRegex;

TEST_F(PlayerRecordTest, KeepsTheLatest150ResultsAndLevels) {
    PlayerDataHolderScriptable& record = PlayerRecord();
    for (int level = 1; level <= 151; ++level) {
        record.OnStartLevel(level);
        record.UpdateLevelResult({.isWin = level != 149, .playedLevelNum = level});
    }
    // Starting level 2 again raises its stored attempts to 2 and leaves the streak alone. The loss
    // at 149 is followed by wins at 150 and 151, hence a streak of 2.
    record.OnStartLevel(2);
    EXPECT_EQ(record.SessionWinStreak, 2);

    Restart();
    const auto results = PlayerRecord().AllLevelResults().results;
    ASSERT_EQ(results.size(), 150);
    // 151 results went in, so the one for level 1 has dropped out and level 2 is now the oldest.
    // The -1000 values are what a result holds when its moves were never filled in.
    EXPECT_EQ(ToJsonText(results.front()), R"({"isWin":true,"playedLevelNum":2,"moveUsed":-1000,"moveTotal":-1000,)"
                                           R"("changeMoveTotal":0,"boosterUsed":0})");
    EXPECT_EQ(PlayerRecord().LevelProgressData.GetAttempts(1), 0);
    EXPECT_EQ(PlayerRecord().LevelProgressData.GetAttempts(2), 2);
    EXPECT_EQ(PlayerRecord().SessionWinStreak, 0);
}

TEST_F(PlayerRecordTest, AttemptsThatADamagedSaveLeftBelowZeroCountAsNone) {
    PlayerData_LevelProgress& progress = PlayerRecord().LevelProgressData;
    progress.SetAttempts({.AttemptList = {{.levelNum = 3, .attempts = std::numeric_limits<int>::min()},
                                          {.levelNum = 4, .attempts = -1},
                                          {.levelNum = 5, .attempts = 2}}});
    EXPECT_EQ(progress.GetAttempts(3), 0);
    EXPECT_EQ(progress.GetAttempts(4), 0);
    EXPECT_EQ(progress.GetAttempts(5), 2);

    // Counting starts from the 0 that was read, not from the stored minimum, so the first start
    // gives 1.
    PlayerRecord().OnStartLevel(3);
    EXPECT_EQ(progress.GetAttempts(3), 1);
    EXPECT_EQ(progress.GetAttempts(5), 2);
}

TEST_F(PlayerRecordTest, CountsExtraMovesInPacksOfFive) {
    // Moves beyond the total are rounded up to packs of five: 21 - 20 = 1 needs one pack, 26 - 20
    // = 6 needs two. With a total of -1000 there is nothing to compare with, so the result is 0
    // and not the 201 packs that 1003 extra moves would make.
    const std::array<int, 3> usedTotalAndPacks[] = {{20, 20, 0}, {21, 20, 1}, {25, 20, 1}, {26, 20, 2}, {3, -1000, 0}};
    for (const auto [used, total, packs] : usedTotalAndPacks) {
        EXPECT_EQ((PlayerLevelResult{.moveUsed = used, .moveTotal = total}.AddMoveUsed()), packs) << used;
    }
}

TEST_F(PlayerRecordTest, PlayTimeLeavesOutPausesAndCarriesFractions) {
    PlayerData_TimeTracker& tracker = PlayerRecord().TimeTracker;
    tracker.StartTracking();
    StepSeconds(2.7f);
    tracker.OnPause(true);
    StepSeconds(5);
    EXPECT_EQ(tracker.GetPlaySeconds(), 2);

    tracker.OnPause(false);
    StepSeconds(0.5f);
    // 2.7 + 0.5 = 3.2 seconds read as 3. If the pause had cut the first stretch to whole seconds,
    // 2.5 would read as 2.
    EXPECT_EQ(tracker.GetPlaySeconds(), 3);
}

TEST_F(PlayerRecordTest, IdsAndTheNameAreMadeOnceForAnInstallation) {
    const auto identity = [] {
        return PlayerRecord().GetPlayerUid() + " " + PlayerProfile().ProfileName() + " " + UserId::Value();
    };
    const std::string first = identity();
    EXPECT_THAT(first, MatchesRegex("[A-HJ-NP-Za-km-np-z1-9]{9} Player[0-9]{4} [-0-9a-f]{36}"));

    Restart();
    // Drawing a random avatar must not disturb the stored identity.
    PlayerProfile().GetRandomAvatarIndex();
    EXPECT_EQ(identity(), first);
    EXPECT_THAT(PlayerProfile().GetRandomRankName(PlayerProfile().defaultRankNames), MatchesRegex("Player[0-9]{4}"));
}

TEST_F(PlayerRecordTest, OnlyThePlayersOwnViewFollowsTheProfile) {
    SceneObject& root = SceneObject::Create("Ranking");
    const ProfileVisualView& own = AddProfileView(root, {}, 100);
    ProfileVisualPresenter& rival = AddProfilePresenter(root, {}, 100);
    // Indexes outside the lists are held to their ends: the frame index -3 gives the first frame,
    // the avatar index 99 the last avatar.
    rival.GetProfileVisualView().RefreshRandomProfile(-3, 99);
    rival.ShowAnimation(ProfileShowType::DropShow);

    PlayerProfile().SetAvatarIndex(2);
    StepFrames();
    EXPECT_EQ(own.avatarImage->sprite, PlayerProfile().avatarSprites[2]);
    EXPECT_EQ(rival.GetProfileVisualView().avatarImage->sprite, PlayerProfile().avatarSprites.back());
    EXPECT_EQ(rival.GetProfileVisualView().frameImage->sprite, PlayerProfile().frameSprites.front());
}
