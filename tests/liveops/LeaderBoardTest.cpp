/*
 * Takes the weekly ranking through a scripted local server, from the first scores to the claim and
 * the next week. Answer sets the reply, the game or CallApi requests it, and LearnsOf plays on
 * until that reply has been saved. A reply names the week it ranks and the week now active; when
 * the two differ, the ranked week is finished and can be claimed. SetUp leaves each test with a
 * score of 2 and eleven saved rows for W1, and the tests then change the reply to see what is
 * paid, kept or shown.
 */
#include "content/liveops/WeeklyCup.hpp"
#include "framework/prefs/PrefInt.hpp"
#include "framework/prefs/PrefJson.hpp"
#include "liveops/LiveOpsTest.hpp"
#include "liveops/leaderboard/LeaderBoardWeeklyScriptable.hpp"
#include "liveops/ranks/LiveOpsRankItem.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "platform/text/Localization.hpp"
#include "platform/ui/ScrollView.hpp"
#include "services/backend/DataBaseClients.hpp"
#include "services/backend/DataBaseMaster.hpp"

#include <array>

namespace {

// Repeats whole pieces, so with a letter of several bytes the count is one of characters, not
// bytes.
std::string Repeated(std::string_view piece, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += piece;
    }
    return text;
}

class LeaderBoardTest : public LiveOpsTest {
protected:
    /// The player is second.
    void Answer(const std::string& week, const std::string& activeWeek, int entries) {
        DataBaseResponseLeaderBoardWeekly reply{.currentWeekId = week,
                                                .activeWeekId = activeWeek,
                                                .finishTime = DateTime::UtcNow().AddDays(1).ToIsoString(),
                                                .playerRank = 2};
        for (int rank = 1; rank <= entries; ++rank) {
            // Scores fall as ranks rise, 49 for the first and 48 for the second, so the rows
            // arrive in a consistent order.
            reply.entries.push_back({.rank = rank, .displayName = "Rival", .score = 50 - rank});
        }
        server.Answer(LeaderBoardWeeklyApi::kPath, 200, ToJsonText(reply));
    }

    [[nodiscard]] bool LearnsOf(const std::string& activeWeek, std::size_t entries) {
        // Replies arrive while frames are played, so this has to wait. It looks at the saved
        // response, and asks for both the week and the row count because replies in one test may
        // differ in only one of them.
        return PlayUntil([&] {
            const auto saved = WeeklyCup().LastResponse();
            return saved.activeWeekId == activeWeek && saved.entries.size() == entries;
        });
    }

    /// Two wins and a loss in the week "W1".
    void SetUp() override {
        Answer("W1", "W1", 11);
        Launch(15);
        // At launch the week is learnt without rows; the eleven rows are there only after a score
        // has been sent.
        ASSERT_TRUE(LearnsOf("W1", 0));
        for (const bool isWin : {true, false, true}) {
            ComeHome(isWin);
        }
        // Two wins give a score of 2, the loss between them adding nothing.
        ASSERT_TRUE(ServerHears(R"("score":2)"));
        ASSERT_TRUE(LearnsOf("W1", 11));
        // One more loss leaves the score at 2 but returns home after the rows were saved, so the
        // home screen is entered with a full ranking.
        ComeHome(/*isWin=*/false);
    }

    static void GoOnline() {
        // Writes the saved record directly, which stands in for a real connection.
        PrefJson::Save(PlayerDataTimeOnline{.hasConnected = true}, "PlayerDataTimeTracker_OnlineTime");
    }

    static int Score() { return WeeklyCup().ScorePrefInt().Value(); }
};

TEST_F(LeaderBoardTest, OpensOnlyOnceOnlineAndPaysOnlyOnTheBackendsWord) {
    Tap("CupButton");
    StepSeconds(1);
    // The board must not open before the player has once been connected, even though a ranking is
    // already saved.
    EXPECT_FALSE(Shows("Ranking"));

    GoOnline();
    // Moving the clock on is not enough to end the week: the saved reply still names W1 as the
    // active one.
    Advance(48);
    const int gems = Gems();
    Tap("CupButton");
    Answer("W1", "W2", 11);
    // The reply saved so far does not call the week finished, so this tap must pay nothing and
    // keep the score.
    Tap("ClaimWeek");
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(Score(), 2);

    ASSERT_TRUE(LearnsOf("W2", 11));
    // Twelve rows instead of eleven, so that the wait at the end cannot be met by the previous
    // reply.
    Answer("W2", "W2", 12);
    Tap("ClaimWeek");
    StepSeconds(6);
    // The reward is that of rank 2, the player's rank in each scripted reply.
    EXPECT_EQ(Gems(), gems + WeeklyCup().TryGetRankReward(2)->resources[0].count);
    EXPECT_EQ(Score(), 0);
    EXPECT_TRUE(LearnsOf("W2", 12));
}

TEST_F(LeaderBoardTest, AThinWeekCanStillBeClaimed) {
    Answer("W1", "W2", 3);
    Launch(15);
    ASSERT_TRUE(LearnsOf("W2", 3));
    // The first launch brought in the reply; this one starts with the finished week already saved.
    Launch(15);
    EXPECT_TRUE(Shows("CupButton"));

    Answer("W2", "W2", 3);
    // Finishing clears the old week and asks for the new one. The same three rows now belong to a
    // running week, and for that the button stays hidden.
    WeeklyCup().OnFinish();
    ASSERT_TRUE(PlayUntil([] { return !WeeklyCup().ParticipantDatas.empty(); }));
    Launch(15);
    EXPECT_FALSE(Shows("CupButton"));
}

TEST_F(LeaderBoardTest, ALateReplyDoesNotBringAClaimedWeekBack) {
    Answer("W1", "W2", 11);
    WeeklyCup().CallApi();
    ASSERT_TRUE(LearnsOf("W2", 11));

    // The claim's own request is lost, so that only the earlier one is answered.
    CaptureLog();
    WeeklyCup().CallApi();
    // Has to change between the two requests: the one above has already gone to the working
    // server, while the one made by OnFinish is refused.
    DataBaseMaster::Instance->leaderBoardWeeklyApi->serverUrl = LoopbackServer::RefusingUrl();
    WeeklyCup().OnFinish();
    ASSERT_TRUE(PlayUntil([this] {
        return std::ranges::any_of(logLines,
                                   [](const auto& line) { return line.find("WeeklyApi sent success") != line.npos; });
    }));
    // The late reply still says that W1 is finished. Had it been taken over, the claimed week
    // would be open for a second claim.
    EXPECT_EQ(WeeklyCup().LastResponse().currentWeekId, "W2");
    EXPECT_FALSE(WeeklyCup().IsWeekFinished_DataBase());
}

TEST_F(LeaderBoardTest, KeepsOfAHugeRankingOnlyWhatItsListCanShow) {
    // The lowest int stands for a missing place, which also shows that ranks are not used in sums
    // or as indices without a check.
    constexpr int kNoPlace = std::numeric_limits<int>::min();
    // Each letter takes two bytes in UTF-8, so the name is 80,000 bytes long, and a cut made by
    // bytes could split a letter.
    const std::string longName = Repeated("ب", 40'000);
    DataBaseResponseLeaderBoardWeekly reply{.currentWeekId = "W1",
                                            .activeWeekId = "W1",
                                            .finishTime = DateTime::UtcNow().AddDays(1).ToIsoString(),
                                            .playerRank = kNoPlace};
    reply.entries.push_back({.rank = kNoPlace, .displayName = "Nowhere", .score = 90});
    reply.entries.push_back({.rank = 0, .displayName = "Nobody", .score = 80});
    for (int rank = 1; rank <= 3000; ++rank) {
        reply.entries.push_back({.rank = rank, .displayName = rank <= 3 ? longName : "Rival", .score = 5000 - rank});
    }
    server.Answer(LeaderBoardWeeklyApi::kPath, 200, ToJsonText(reply));
    CaptureLog();
    WeeklyCup().CallApi();
    ASSERT_TRUE(LearnsOf("W1", LeaderBoardWeeklyScriptable::kMostRows));

    const auto& kept = WeeklyCup().LastResponse().entries;
    EXPECT_EQ(kept.front().rank, kNoPlace);
    // Two rows without a place come first, so row i holds rank i - 1 and the last kept row,
    // kMostRows - 1, holds kMostRows - 2.
    EXPECT_EQ(kept.back().rank, static_cast<int>(LeaderBoardWeeklyScriptable::kMostRows) - 2);
    // Row 2 is rank 1, the first of the three with the long name.
    EXPECT_EQ(kept[2].displayName, Repeated("ب", LeaderBoardWeeklyScriptable::kMostNameCharacters));
    EXPECT_LT(SaveStore().GetString(WeeklyCup().saveKey + "_LastResponse").size(), 10'000);
    EXPECT_EQ(
        std::ranges::count_if(logLines, [](const auto& line) { return line.find("Leaderboard: kept") != line.npos; }),
        1);

    // The player has no place yet, nor have the first two rows: they show none.
    GoOnline();
    ComeHome(/*isWin=*/false);
    Tap("CupButton");
    StepSeconds(1);
    EXPECT_EQ(Named("OwnRank").Child(0).Get<LiveOpsRankItem>().rankNumText->text, "–");
    const SceneObject& rows = *Named("Ranking").Get<ScrollView>().content;
    ASSERT_EQ(rows.ChildCount(), LeaderBoardWeeklyScriptable::kMostRows);
    const auto rankShown = [&](int row) { return rows.Child(row).Get<LiveOpsRankItem>().rankNumText->text; };
    EXPECT_EQ((std::array{rankShown(0), rankShown(1), rankShown(2)}), (std::array<std::string, 3>{"–", "–", "1"}));

    // Saved whole by an earlier version: cut down when first read, and saved so, even where the board is not shown.
    PrefJson::Save(reply, WeeklyCup().saveKey + "_LastResponse");
    EXPECT_EQ(WeeklyCup().LastResponse().entries.size(), LeaderBoardWeeklyScriptable::kMostRows);
    EXPECT_LT(SaveStore().GetString(WeeklyCup().saveKey + "_LastResponse").size(), 10'000);
    // The read above has already replaced the save with the short form, so the long one is put
    // back for the launch to meet.
    PrefJson::Save(reply, WeeklyCup().saveKey + "_LastResponse");
    Launch(15);
    EXPECT_EQ(WeeklyCup().LastResponse().entries.size(), LeaderBoardWeeklyScriptable::kMostRows);
    EXPECT_LT(SaveStore().GetString(WeeklyCup().saveKey + "_LastResponse").size(), 10'000);
}

TEST_F(LeaderBoardTest, RowsThatCameWithoutARankStillHoldTheFinishedWeekForItsClaim) {
    DataBaseResponseLeaderBoardWeekly reply{
        .currentWeekId = "W1", .activeWeekId = "W2", .finishTime = DateTime::UtcNow().ToIsoString(), .playerRank = 2};
    for (int row = 0; row < 11; ++row) {
        // The rank is left unset, as in a reply that lacks the field; names and scores are
        // present.
        reply.entries.push_back({.displayName = "Rival", .score = 50 - row});
    }
    server.Answer(LeaderBoardWeeklyApi::kPath, 200, ToJsonText(reply));
    WeeklyCup().CallApi();
    ASSERT_TRUE(LearnsOf("W2", 11));
    EXPECT_EQ(Score(), 2);
    // Whether the week is finished follows from the two week ids alone, so rows without ranks must
    // not discard it, nor the score of 2 that it holds.
    EXPECT_TRUE(WeeklyCup().IsWeekFinished_DataBase());

    GoOnline();
    Tap("CupButton");
    StepSeconds(1);
    EXPECT_TRUE(Shows("ClaimWeek"));
    const SceneObject& rows = *Named("Ranking").Get<ScrollView>().content;
    ASSERT_EQ(rows.ChildCount(), 11);
    EXPECT_EQ(rows.Child(0).Get<LiveOpsRankItem>().rankNumText->text, "–");
}

TEST_F(LeaderBoardTest, AReplyLongerThanItsBoundIsRefusedAndTheSavedRankingStays) {
    // Set on the live client after SetUp, so the first ranking came in under the usual bound and
    // only the next reply is too long.
    DataBaseMaster::Instance->leaderBoardWeeklyApi->maxReplyBytes = 2'000;
    Answer("W1", "W1", 40);
    CaptureLog();
    WeeklyCup().CallApi();
    ASSERT_TRUE(PlayUntil([this] {
        return std::ranges::any_of(
            logLines, [](const auto& line) { return line.find("Leaderboard submit failed") != line.npos; });
    }));
    // The eleven rows are those from SetUp; a refused reply must not replace them, not even in
    // part.
    EXPECT_EQ(WeeklyCup().LastResponse().entries.size(), 11U);
}

TEST_F(LeaderBoardTest, TheWeekIsDatedInTheReadersCalendar) {
    GoOnline();
    struct Case {
        const char* week;
        const char* language;
        const char* shown;
    };
    for (const auto& [week, language, shown] :
         {Case{"2026/02/28", Localization::kPersian, "۱۴۰۴/۱۲/۰۹"},
          Case{"2026/02/28", Localization::kEnglish, "2026/02/28"}, Case{"Week9", Localization::kPersian, "Week9"}}) {
        SCOPED_TRACE(fmt::format("{} in {}", week, language));
        Localization::SetLanguage(language);
        Answer(week, week, 11);
        WeeklyCup().CallApi();
        ASSERT_TRUE(LearnsOf(week, 11));
        // Coming home after the language and the reply have changed lets the board be opened from
        // a fresh home screen.
        ComeHome(/*isWin=*/false);
        Tap("CupButton");
        StepSeconds(1);
        EXPECT_EQ(Named("Week").Get<Text>().ShownText(), shown);
    }
}

}  // namespace
