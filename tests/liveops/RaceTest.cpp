/*
 * Drives the timed race event from offer to payout, then checks how powerups earn its points.
 * RaceTest opens the home scene, taps widgets by name, moves the game clock on, and reads the
 * result from the rows, the wallet, the save and the requests that reached the server.
 * RaceScoringTest plays small boards and reads the level's points from the score manager; they
 * reach the event's LevelScore only once the level's win is raised. Both share the CarpetRace()
 * object, so its state must be set before the step that reads it.
 */
#include "content/liveops/CarpetRace.hpp"
#include "content/services/Player.hpp"
#include "liveops/LiveOpsTest.hpp"
#include "liveops/race/HyperRushScoreDisplayer.hpp"
#include "liveops/race/HyperRushScoreManager.hpp"
#include "liveops/race/LiveOpsScriptable_HyperRush.hpp"
#include "liveops/ranks/LiveOpsRankItem.hpp"
#include "platform/text/Localization.hpp"
#include "services/saved/SavedValues.hpp"
#include "support/BoardTest.hpp"

using enum LiveOpsState;

namespace {

class RaceTest : public LiveOpsTest {
protected:
    // Hides the base's Launch, so the other event stays put off for 1000 days. Level 15 is the
    // first that the race is offered on; the first test passes 14 to stay just below it.
    void Launch(int levelNum = 15) { LiveOpsTest::Launch(levelNum, "CarpetRace"); }

    // Leaves the list of racers open, so a caller either reads Rows() at once or taps Close first.
    void Join() {
        Launch();
        Tap("Join");
        StepSeconds(4);
    }

    // Rows come in order of rank: index 0 is first place and index 1 is rank 2, not the order of
    // the saved roster.
    static std::vector<LiveOpsRankItem*> Rows() { return Named("Rows").FindAllInChildren<LiveOpsRankItem>(); }
};

TEST_F(RaceTest, IsOfferedFromItsLevelAndThenOnceADay) {
    Launch(14);
    EXPECT_EQ(CarpetRace().CurrentState(), Hidden);

    Join();
    EXPECT_TRUE(Shows("Rows"));
    EXPECT_TRUE(HeartCounter().saveTime_FinishAt->HasTimeCountDown());
    EXPECT_TRUE(ServerHears("EntryMenuClick_Start"));
    Tap("Close");
    // The race outlasts one hour but not two: a later test can still close the list after one,
    // while here FinishRace is already the way out.
    Advance(2);
    Tap("RaceButton");
    Tap("FinishRace");

    Launch();
    EXPECT_EQ(CarpetRace().CurrentState(), Hidden);
    // The day is counted on the game's clock, so the launch just before this, still on the same
    // day, must offer nothing.
    Advance(24);
    Launch();
    EXPECT_TRUE(Shows("Join"));
    EXPECT_FALSE(Shows("RaceButton"));
}

TEST_F(RaceTest, AHiddenButtonListensForJoiningOnlyWhileItsSceneLasts) {
    Launch();
    // The race has not been joined yet, so the button that goes away with the first scene was a
    // hidden one.
    ComeHome(/*isWin=*/false);
    // The first scene's button is gone: a handler left behind would fail here.
    Tap("Join");
    StepSeconds(4);
    Tap("Close");
    // The new scene's own button must have heard the join, or it would still be hidden.
    EXPECT_TRUE(Shows("RaceButton"));
}

TEST_F(RaceTest, AMissingOrDamagedRosterIsDrawnAgain) {
    // No text here holds five racers. The last is sound JSON, but its three entries share index 7,
    // so a save that merely parses is not enough to be kept.
    for (const char* saved : {"", "{", R"({"_roster":[]})", R"({"_roster":[{"index":1}]})", R"({"_roster":[null]})",
                              R"({"_roster":[{"index":7,"isPlayer":true},{"index":7},{"index":7}]})"}) {
        SCOPED_TRACE(saved);
        Restart();
        // Written after the restart and before the first call of Roster(), so that call is the one
        // that meets the damaged save.
        SaveStore().SetString("CarpetRace_Roster", saved);
        const auto& roster = CarpetRace().Roster()._roster;
        ASSERT_EQ(roster.size(), 5u);
        EXPECT_TRUE(roster.back()->isPlayer);
        for (const auto& rival : std::span(roster).first(4)) {
            // Compares two truths, so it works both ways: the rival with index 1 aims for 2500 or
            // more, and no other rival does.
            EXPECT_EQ(rival->data1 >= 2500, rival->index == 1);
        }
        // The new roster is saved as soon as it is drawn, or the next launch would meet different
        // rivals.
        EXPECT_EQ(SaveStore().GetString("CarpetRace_Roster"), ToJsonText(CarpetRace().Roster()));
    }
}

TEST_F(RaceTest, APlayerWhoIsCaughtUpRanksBelowAndIsPaidForThatRank) {
    Join();
    // data1 is the score that a rival ends on, and the ordering puts the highest first. Giving the
    // player exactly that score makes a tie, which the rival must win.
    const int best = CarpetRace().Roster().OrderedBy(&LiveOpsParticipantData::data1).front()->data1;
    CarpetRace().LevelScore = best;
    Advance(3);
    // The level is won after the race's time has run out, yet its score still counts, as the
    // playerScore sent below shows.
    ComeHome(/*isWin=*/true, 5);
    Launch();
    // Read after the relaunch, so that only the race's reward can lie between the two amounts.
    const int gems = Gems();

    Tap("RaceButton");
    StepSeconds(1);
    EXPECT_TRUE(Rows()[1]->GetParticipantData().isPlayer);
    EXPECT_FALSE(Shows("Close"));
    Tap("FinishRace");
    StepSeconds(6);
    EXPECT_EQ(Gems(), gems + CarpetRace().TryGetRankReward(2)->resources[0].count);
    // The one number fills three places: with a best of 2600 the server hears
    // playerRank.2_playerScore.2600_scoreRank1.2600_scoreRank2.2600.
    EXPECT_TRUE(ServerHears(fmt::format("playerRank.2_playerScore.{0}_scoreRank1.{0}_scoreRank2.{0}", best)));
}

TEST_F(RaceTest, ClosingDuringTheCountLeavesTheFinalScores) {
    Join();
    Tap("Close");
    Advance(1);
    Tap("RaceButton");
    // Closes with no frame stepped since the opening, so the count has barely begun when it is cut
    // short.
    Tap("Close");
    Tap("RaceButton");
    StepSeconds(0.3f);
    for (const LiveOpsRankItem* row : Rows()) {
        // The rivals have flown on a little between the two openings.
        EXPECT_NEAR(std::stoi(row->scoreText->text), row->GetParticipantData().score1, 10);
    }
    // Keeps the loop above honest: rows showing 0 would also agree with scores of 0.
    EXPECT_GT(Rows()[0]->GetParticipantData().score1, 500);
}

TEST_F(RaceTest, ARaceWithNoTimeIsOverAsSoonAsItIsJoined) {
    Launch();
    const TimeHMS duration = std::exchange(CarpetRace().activeDuration, TimeHMS{});
    Tap("Join");
    StepSeconds(4);
    // The usual length is back before anything is checked, and the race must stay Expired all the
    // same.
    CarpetRace().activeDuration = duration;

    EXPECT_EQ(CarpetRace().CurrentState(), Expired);
    EXPECT_TRUE(Shows("FinishRace")) << "the way out";
    for (const LiveOpsRankItem* row : Rows()) {
        const LiveOpsParticipantData& racer = row->GetParticipantData();
        // The player has won no level, so 0 is right for that row, while a rival's present score
        // must equal its final one.
        EXPECT_EQ(racer.score1, racer.isPlayer ? 0 : racer.data1) << "every rival has flown its whole course";
    }
}

TEST_F(RaceTest, MadeUpRivalsAreSpeltAsTheReadersLanguageSpellsThem) {
    Join();
    const auto& roster = CarpetRace().Roster()._roster;
    roster[0]->name = "Setareh";
    roster[1]->name = "Zoe42";
    roster[2]->name = "Player3092";
    roster[3]->name = "Player12";
    // The names were changed in place through the roster's pointers; saving keeps them for the
    // scenes loaded below.
    CarpetRace().SaveRoster();
    PlayerProfile().SetProfileName("Player7624");
    // Looks a racer up by a condition, since the rows are sorted by score. Falling back to "no
    // row" makes a missing racer fail as a readable mismatch.
    const auto shownName = [](const auto& isTheOne) {
        for (LiveOpsRankItem* row : Rows()) {
            if (isTheOne(row->GetParticipantData())) {
                return row->nameText->ShownText();
            }
        }
        return std::string("no row");
    };
    const auto nameOf = [&](const LiveOpsParticipant& rival) {
        return shownName([&](const LiveOpsParticipantData& racer) { return racer.index == rival->index; });
    };
    struct Spelling {
        const char* language;
        const char* setareh;
        const char* unnamed;
        const char* player;
    };
    // English comes second, so that pass also shows that the Persian spelling never found its way
    // into the roster.
    for (const auto& [language, setareh, unnamed, player] :
         {Spelling{Localization::kPersian, "ستاره", "بازیکن ۳۰۹۲", "بازیکن ۷۶۲۴"},
          Spelling{Localization::kEnglish, "Setareh", "Player3092", "Player7624"}}) {
        SCOPED_TRACE(language);
        Localization::SetLanguage(language);
        // Loads the scene again after the language has changed, so the rows are built under the
        // new one.
        ComeHome(/*isWin=*/false);
        Tap("RaceButton");
        StepSeconds(1);
        EXPECT_EQ(nameOf(roster[0]), setareh);
        EXPECT_EQ(nameOf(roster[1]), "Zoe42") << "a name that the game did not make up is left as it is, digits too";
        EXPECT_EQ(nameOf(roster[2]), unnamed) << "one who never chose a name is spelt in the reader's words";
        EXPECT_EQ(nameOf(roster[3]), "Player12") << "the game makes up names of four digits only";
        EXPECT_EQ(shownName([](const LiveOpsParticipantData& racer) { return racer.isPlayer; }), player);
    }
    EXPECT_EQ(PlayerProfile().ProfileName(), "Player7624") << "only shown otherwise, never saved otherwise";
}

class RaceScoringTest : public BoardTest {
protected:
    RaceScoringTest() {
        setUpScene = [](Scene& scene, Match3Runner&) { AddRaceScoring(scene); };
    }

    // Finds the manager anew on each call, so no pointer to an earlier board's manager is kept.
    static int Points() { return Scenes::Find<HyperRushScoreManager>()->LevelScore(); }
};

TEST_F(RaceScoringTest, ACombosPartsEarnNothingOfTheirOwn) {
    // A lone "-" is worth 15, as the next test shows. So "- |" must give 45 and not 60 with that
    // part added, and "- @" gives just the 15.
    CarpetRace().CallActiveState();
    // An orb with another powerup counts as that one alone, and once however many pieces it reaches.
    for (const auto& [pair, points] : {std::pair{"- |", 45},
                                       {"* -", 60},
                                       {"- F", 40},
                                       {"F *", 50},
                                       {"* *", 75},
                                       {"F F", 30},
                                       {"@ @", 120},
                                       {"@ *", 25},
                                       {"- @", 15}}) {
        SCOPED_TRACE(pair);
        Play(fmt::format("r g r g\n g r g r\n {} r b", pair));
        Settle();
        // Rows count from the top, so y = 2 is the line that holds the pair, in columns 0 and 1.
        Swap({0, 2}, {1, 2});
        Settle();
        EXPECT_EQ(Points(), points);
        StepSeconds(2);
        EXPECT_EQ(Scenes::Find<HyperRushScoreDisplayer>(), nullptr);
    }
    // Points stay with the level until it is won, and no win was raised here.
    EXPECT_EQ(CarpetRace().LevelScore, 0);
}

TEST_F(RaceScoringTest, OnlyALevelBegunDuringTheRaceCounts) {
    // Available goes first, while LevelScore is still 0, so its expected 0 cannot be mistaken for
    // something the Active pass left.
    for (const LiveOpsState state : {Available, Active}) {
        CarpetRace().ChangeState(state);
        Play("r g r\n g r g\n - r b");
        Settle();
        // Flips the state in mid-level: a race that opens now must not count the 15 points, and
        // one that ends now still must.
        CarpetRace().ChangeState(state == Active ? Expired : Active);
        Tap(0, 2);
        Settle();
        Runner().Win.Raise();
        EXPECT_EQ(CarpetRace().LevelScore, state == Active ? 15 : 0);
    }
}

}  // namespace
