/*
 * Plays small boards written as text and checks how obstacles unfold over time: waves, spills,
 * throws, pops and cleanup between levels. A test lays its board with Play, damages cells with Hit
 * or HitTimes, lets time pass with StepFrames, StepSeconds, StepUntil or Settle, and then reads
 * goals, cells or the board's picture. Record ties a signal to a letter in the shared events
 * string, so one string comparison checks which signals came, how often and in what order. Signals
 * must be recorded before the step that raises them. Several obstacles keep static state, which is
 * why the last tests play one level after another.
 */
#include "ObstacleTest.hpp"
#include "content/match3/Board.hpp"
#include "content/match3/LevelCatalog.hpp"
#include "match3/engine/content/Dot.hpp"
#include "match3/obstacles/Cauldron.hpp"
#include "match3/obstacles/Clay.hpp"
#include "match3/obstacles/Curtain.hpp"
#include "match3/obstacles/FloorLayers.hpp"
#include "match3/obstacles/HoneyPot.hpp"
#include "match3/obstacles/IceSculpture.hpp"
#include "match3/obstacles/Shelf.hpp"
#include "match3/obstacles/SingleHitItems.hpp"
#include "match3/obstacles/WoodGrinder.hpp"
#include "match3/obstacles/ZapBomb.hpp"
#include "match3/presentation/obstacles/CupboardGraphic.hpp"
#include "match3/presentation/obstacles/CurtainGraphic.hpp"
#include "match3/presentation/obstacles/CurtainOffsetModifier.hpp"
#include "match3/presentation/obstacles/ZapBombGraphic.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/Scenes.hpp"

namespace {

using namespace Match3::ColorUtility;

TEST_F(ObstacleTest, AClearedClaySendsAWaveThroughItsOwnGroupOnly) {
    // The CL1 at the lower right has the number of the big group, but it borders only the CL2 and
    // the #. It outlives the wave, which shows that the wave goes from neighbour to neighbour and
    // not by number alone.
    Play(R"(CL1 CL1 CL1 CL2
            CL1 CL1 #   CL1)",
         "goal = clay");
    HitTimes(2, 0, 0);
    EXPECT_EQ(ItemAt<Clay>(0, 0).IdealAttackerCount(), 3);
    EXPECT_EQ(ItemAt<Clay>(2, 0).IdealAttackerCount(), 0) << "only the weakest is worth a flying clearer";
    EXPECT_EQ(ItemAt<Clay>(3, 0).IdealAttackerCount(), 5);

    // Two hits before and three now make the five that a clay takes.
    HitTimes(3, 0, 0);
    EXPECT_EQ(Goal().CurrentValue(), 1);
    ASSERT_TRUE(StepUntil([&] { return Goal().CurrentValue() > 1; }));
    // The wave grows by distance from the first piece: (0, 0) makes 1, its two neighbours make 3,
    // and (2, 0) with (1, 1) make 5.
    EXPECT_EQ(Goal().CurrentValue(), 3) << "one step at a time";
    StepSeconds(1);
    EXPECT_EQ(Goal().CurrentValue(), 5);
    ExpectBoard(". . . CL\n. . # CL");
}

TEST_F(ObstacleTest, WithoutADelayARingOfClayClearsAtOnceAndEachOnce) {
    Play("CL CL\nCL CL", "goal = clay");
    for (Clay* clay : Scenes::FindAll<Clay>()) {
        // With no delay the whole group clears inside the call that clears the first piece. In a
        // ring each piece is reached from two sides, so a piece must be marked as cleared before
        // its neighbours are told, or the goal would pass 4.
        clay->propagationDelay = 0;
    }
    HitTimes(Clay::COUNT, 0, 0);
    EXPECT_EQ(Goal().CurrentValue(), 4);
}

TEST_F(ObstacleTest, ShelvesCountAtOnceButLeaveTogether) {
    Play("SH1 SH1 SH1 SH2", "goal = shelf");
    for (int x = 0; x < 4; ++x) {
        Record(ItemAt<Shelf>(x, 0).GroupCleared, static_cast<char>('0' + x));
    }
    // The second hit falls on a shelf that has been counted but still stands, waiting for its
    // group. It must add nothing, so with the hit on (2, 0) the goal is at 2 and not 3.
    HitTimes(2, 0, 0);
    Hit(2, 0);
    EXPECT_EQ(Goal().CurrentValue(), 2);
    ExpectBoard("SH SH SH SH");
    Hit(1, 0);
    // The group leaves in the order in which its shelves were hit, 0, 2, 1, and not from left to
    // right. Shelf 3 belongs to another group and raises nothing.
    EXPECT_EQ(events, "021");
    ExpectBoard("_ _ _ SH");
}

TEST_F(ObstacleTest, AMatchDoesNotReachThoseThatItHasJustTakenOffTheBoard) {
    // The middle piece lies beside two members of the group, and the first to hear of it takes the other along.
    constexpr std::string_view kBoard = "# {0} {0} {0}\nr r r {0}\n# {0} {0} {0}";
    Play(fmt::format(kBoard, "CL"), "goal = clay");
    for (Clay* clay : Scenes::FindAll<Clay>()) {
        clay->propagationDelay = 0;
    }
    // One hit short of clearing, so that the match itself deals the last one and the whole chain
    // of seven goes while the match is still telling its neighbours.
    HitTimes(Clay::COUNT - 1, 1, 0);
    Settle();
    EXPECT_EQ(Goal().CurrentValue(), 7);

    Play(fmt::format(kBoard, "SH"), "goal = shelf");
    // Six of the seven shelves. The one at (1, 0) is left for the match, whose hit completes the
    // group and removes it in the middle of the match's own round.
    for (const Vector2Int& place : {Vector2Int(2, 0), {3, 0}, {3, 1}, {3, 2}, {2, 2}, {1, 2}}) {
        Hit(place.x, place.y);
    }
    Settle();
    EXPECT_EQ(Goal().CurrentValue(), 7);
    EXPECT_TRUE(Scenes::FindAll<Shelf>().empty());

    // The corner of the match touches the teapot from above and from the left.
    Play("r r  r\nr TP g\nr b  g", "goal = teapot\ngoal = red 1");
    // The match already lies on the board and goes off in the first frame, so the recording has to
    // start before that. A second 'x' would mean that the teapot was hit once from each side.
    Record(Teapot::Exploded_Static, 'x');
    StepFrames();
    EXPECT_EQ(events, "x");
    EXPECT_TRUE(Goal().IsCompleted());
}

TEST_F(ObstacleTest, CauldronsThrowWhatTheLevelNeedsAndThenStop) {
    Play(R"(CA r B  g y
            CA b TP p r)",
         "goal = purple 4");
    Record(Cauldron::SpawnedEnough, 'E');
    StepFrames();
    HitTimes(3, 0, 0);
    HitTimes(3, 0, 1);
    Record(Dot::Cleared_Static, 'd');
    // The total is already 4 while the runner is still busy, so pieces are counted before the
    // board has come to rest. That keeps two cauldrons from both throwing for the same need.
    StepSeconds(0.3f);
    EXPECT_EQ(Cauldron::TotalSpawnedCount(), 4) << "both brews count";
    EXPECT_TRUE(Runner().IsBusy());
    Settle();

    // One purple was there from the start and four were thrown, 1 + 4 = 5. The block and the
    // teapot checked below were not chosen as places to land.
    EXPECT_EQ(std::ranges::count(Picture(), 'p'), 5) << Picture();
    EXPECT_EQ(Cell(2, 0).ItemType(), ItemTypeEnum::Block);
    EXPECT_EQ(Cell(2, 1).ItemType(), ItemTypeEnum::Teapot);
    EXPECT_EQ(events, "E") << "replaced pieces count for nothing";
    // Once enough has been thrown, a cauldron takes no further hits: its state stays at 0 and it
    // asks for no attackers.
    Hit(0, 0);
    EXPECT_EQ(ItemAt<Cauldron>(0, 0).CurrentState(), 0);
    EXPECT_EQ(ItemAt<Cauldron>(0, 0).IdealAttackerCount(), 0);
}

TEST_F(ObstacleTest, ACauldronServesPurpleCurtainsAndLosesNoBrewToQuickHits) {
    // The goal alone asks for one purple. The six thrown below show that the curtains Cp2 and Cp4
    // add to the need.
    Play("CA r y g b r y g b\n[covers]\n. . . . . . . Cp2 Cp4", "goal = purple 1");
    StepFrames();
    HitTimes(3, 0, 0);
    // Only two frames pass between the two rounds of hits, so the second round comes while the
    // first brew is still under way.
    StepFrames(2);
    HitTimes(4, 0, 0);
    StepSeconds(1);
    EXPECT_EQ(Cauldron::TotalSpawnedCount(), 6);
    EXPECT_TRUE(Cauldron::HasSpawnedEnough());
}

TEST_F(ObstacleTest, ACauldronWaitsWhileEveryPieceIsBeingSwapped) {
    // A swap of one second keeps both dots in motion at the check after half a second. With
    // nowhere to land, the brew has to be held back and not dropped.
    Play("CA r g", "goal = purple 5").swapDuration = 1;
    StepFrames();
    HitTimes(3, 0, 0);
    Swap({1, 0}, {2, 0});
    StepSeconds(0.5f);
    EXPECT_EQ(Cauldron::TotalSpawnedCount(), 0);
    EXPECT_TRUE(StepUntil([] { return Cauldron::TotalSpawnedCount() == 2; }));
}

TEST_F(ObstacleTest, AToasterGivesOneToastAHitUntilItsGoalIsMet) {
    Play("TO", "goal = toaster 3\ngoal = red 1");
    // A toast counts when it is out, not when the hit lands. The second hit brings the first
    // toast's count forward, hence 1 at once. Four hits are dealt in this test, and the goal still
    // stops at 3.
    HitTimes(2, 0, 0);
    EXPECT_EQ(Goal().CurrentValue(), 1) << "the second does not wait for the first to pop";
    StepSeconds(0.5f);
    Hit(0, 0);
    StepSeconds(0.5f);
    Hit(0, 0);
    StepSeconds(0.5f);
    EXPECT_EQ(Goal().CurrentValue(), 3);
    EXPECT_FALSE(Cell(0, 0).Item()->OnTop());
}

TEST_F(ObstacleTest, AToasterThatWasPutAwayInTheMiddleOfAPopPopsAgain) {
    Play("TO", "goal = toaster 3");
    Hit(0, 0);
    auto& toaster = *Cell(0, 0).Item();
    // Switching the object off breaks off the pop. If the toaster kept its popping state, the next
    // hit would be taken for one in the middle of a pop. The broken pop adds nothing: two hits,
    // but the goal ends at 1.
    toaster.GetSceneObject().SetActive(false);
    toaster.GetSceneObject().SetActive(true);
    EXPECT_FALSE(toaster.OnTop());

    Hit(0, 0);
    EXPECT_EQ(Goal().CurrentValue(), 0) << "the toast is not out yet";
    StepSeconds(0.5f);
    EXPECT_EQ(Goal().CurrentValue(), 1);
}

TEST_F(ObstacleTest, ADwarfLeavesAtTheBottomOrAboveASpawnerWhetherItFallsOrIsSwapped) {
    Play(R"(DW DW DW
            r  g  b
            y  #  #
            #  r  g
            [spawners]
            . . .
            . . .
            . . .
            . a .
            [spawner a]
            without = red)",
         "goal = dwarf");
    // The hits on the dots of the second row let the dwarves drop by one. The middle one then
    // stands above the spawner at (1, 3) and leaves. The right one has a gap and an ordinary cell
    // below it and stays, and the left one still stands on the y.
    for (int x = 0; x < 3; ++x) {
        Hit(x, 0);
        Hit(x, 1);
    }
    Settle();
    ExpectBoard(". . .\nDW . DW\ny # #\n# r g");
    // Without the y, the left dwarf falls to (0, 2), which has no cell below it, and leaves as the
    // second.
    Hit(0, 2);
    Settle();
    EXPECT_EQ(Goal().CurrentValue(), 2);

    Play("r DW r\ng r  b", "goal = dwarf");
    // The swap lines up three reds in the top row and puts the dwarf in the bottom row in the same
    // move.
    Swap({1, 0}, {1, 1});
    Settle();
    EXPECT_TRUE(Goal().IsCompleted());
    ExpectBoard(". . .\ng . b");
}

TEST_F(ObstacleTest, APotSpillsHoneyOverIceAndUnderAllButMachines) {
    Play("TO B4 r\nHP CA g\n[floor]\n. I .\n. . .", "goal = honey\ngoal = ice");
    // Until a pot has spilled, the goal shows the pot's full count as an estimate. Afterwards it
    // shows the honey that really lies there, here 2.
    EXPECT_EQ(Goal().TargetValue(), HoneyPot::HONEY_TARGET_COUNT);
    EXPECT_FALSE(Goal().IsCompleted()) << "no honey yet, but a pot";

    HitTimes(2, 0, 1);
    EXPECT_FALSE(Goal().IsCompleted()) << "no pot, but honey in flight";
    StepSeconds(1);
    // The two cells are the pot's own and that of the block B4. The toaster and the cauldron take
    // none, and the right column is out of reach.
    EXPECT_EQ(CountCellsWith(UnderlayTypeEnum::Honey), 2);
    EXPECT_EQ(Goal().Label(), "2");
    EXPECT_TRUE(Goal(1).IsCompleted()) << "the last ice was replaced";

    Hit(0, 1);
    // Four hits wear down the block, and the fifth reaches the honey below it.
    HitTimes(5, 1, 0);
    EXPECT_TRUE(Goal().IsCompleted());
}

TEST_F(ObstacleTest, OverlappingSpillsLayOneLayerACell) {
    Play("HP HP");
    // Both pots reach both cells, so four portions are on their way to two places. Those that find
    // honey already there must still end their flight, or IsMovingHoney would stay true.
    HitTimes(2, 0, 0);
    HitTimes(2, 1, 0);
    StepSeconds(1);
    EXPECT_EQ(Scenes::FindAll<Honey>().size(), 2);
    EXPECT_FALSE(HoneyPot::IsMovingHoney());
}

TEST_F(ObstacleTest, ASculptureFreezesTheCellsAroundIt) {
    Play(R"(IS + B B
            +  + B B
            B  B B B
            B  B B B)",
         "goal = ice");
    EXPECT_EQ(Goal().TargetValue(), IceSculpture::ICE_TARGET_COUNT);
    HitTimes(5, 1, 1);
    StepSeconds(1);
    // The sculpture fills four cells in the corner, and its ring adds five on the board: a square
    // of 3 by 3, or 9. The goal counts cells and not layers, as the ice at (2, 2) alone has two.
    EXPECT_EQ(Goal().Label(), "9");
    EXPECT_EQ(dynamic_cast<Ice&>(*Cell(2, 2).Underlay()).CurrentCount(), 2);
}

TEST_F(ObstacleTest, AZapBombHitsEveryCellOnceFromItsMiddleOutwards) {
    Play(R"(ZB + B2 B2 B2 SA +
            +  + B2 B2 B2 +  +)",
         "goal = zap-bomb\ngoal = red 1");
    StepFrames();
    Record(ItemAt<ZapBomb>(0, 0).AttackFinished, 'F');
    const auto countAt = [this](int x) { return ItemAt<IGridAttackable>(x, 0).IdealAttackerCount(); };
    // Eight hits set the bomb off. The ninth must neither count for the goal nor start a second
    // attack.
    HitTimes(9, 1, 1);
    EXPECT_EQ(Goal().CurrentValue(), 8);

    // The nearest blocks have lost a layer while those two columns further out are still whole, so
    // the attack spreads and does not strike everywhere at once.
    ASSERT_TRUE(StepUntil([&] { return countAt(2) == 1; }));
    EXPECT_EQ(countAt(4), 2);
    EXPECT_TRUE(Runner().IsBusy());
    Settle();
    EXPECT_EQ(countAt(4), 1);
    // The safe covers four cells that the attack passes over, yet it goes from 5 to 4, because one
    // attack counts once for it.
    EXPECT_EQ(countAt(5), 4);
    EXPECT_EQ(events, "F");
}

TEST_F(ObstacleTest, AGrinderClaimsEmptyCellsAndFreesThemFromTheFarEnd) {
    Play(R"(WG> _ _  _ _ B
            WG> _ WS _ # B
            WG< B B  B B B)",
         "goal = wood-grinder");
    EXPECT_EQ(ItemAt<WoodGrinder>(0, 0).RoundedLength(), 4);
    // Columns 1 and 2. The log ends at WS, although column 3 is empty as well.
    EXPECT_EQ(ItemAt<WoodGrinder>(0, 1).RoundedLength(), 2);
    EXPECT_FALSE(Cell(0, 2).HasItem()) << "one without a log leaves at once";

    // These hits land on the log and not on the machine, and count all the same. The log shrinks
    // towards the machine, so column 4 is free before column 3.
    HitTimes(2, 3, 0);
    ASSERT_TRUE(StepUntil([&] { return Cell(4, 0).ItemType() != ItemTypeEnum::WoodGrinder; }));
    EXPECT_EQ(Cell(3, 0).ItemType(), ItemTypeEnum::WoodGrinder);
    HitTimes(5, 0, 0);
    StepSeconds(2.5f);
    // The grinder in the last row, which left at the start, is not part of this count.
    EXPECT_EQ(Goal().CurrentValue(), 1);
    EXPECT_NE(Cell(0, 0).ItemType(), ItemTypeEnum::WoodGrinder);
}

TEST_F(ObstacleTest, AGrinderLetsGoOfACellOnceItsLogRoundsBelowIt) {
    Play("_ _ WG> _ _ _ _ _");
    const auto& grinder = ItemAt<WoodGrinder>(2, 0);
    HitTimes(3, 2, 0);
    std::vector<float> lengthsAtRelease;
    // Five cells belong to the log and one to the machine, hence the 1 taken off below. Each frame
    // is checked so that the length is read in the very frame in which a cell is let go.
    for (int claimed = 5; grinder.IsUpdatingLength();) {
        StepFrames();
        const int now = static_cast<int>(std::ranges::count_if(
            Runner().Grid().Cells(), [](const auto& cell) { return cell->ItemType() == ItemTypeEnum::WoodGrinder; }));
        if (now - 1 < claimed) {
            lengthsAtRelease.push_back(grinder.Length());
            claimed = now - 1;
        }
    }
    // Three hits shorten the log from 5 to 2, and each unit frees one cell.
    ASSERT_EQ(lengthsAtRelease.size(), 3U);
    // Halves round to the even number, so a cell goes at exactly 4.5 or 2.5, but only below 3.5.
    // The margin of 0.1 allows for what the log loses in one frame.
    EXPECT_GT(lengthsAtRelease[0], 4.4f) << "4.5 rounds to 4";
    EXPECT_LE(lengthsAtRelease[0], 4.5f);
    EXPECT_LT(lengthsAtRelease[1], 3.5f) << "3.5 rounds to 4";
    EXPECT_GT(lengthsAtRelease[1], 3.4f);
    EXPECT_LE(lengthsAtRelease[2], 2.5f);
    EXPECT_EQ(grinder.Length(), 2);
}

TEST_F(ObstacleTest, CurtainsOfOneColourOpenInTheOrderOfTheirIds) {
    Play(R"(r b r g r y r
            y g b y g b y
            g b y g b y g
            [covers]
            .     .     .     .     . . .
            Cr2:2 Cr2:2 Cr1:1 Cr1:1 . . .
            Cr2:2 Cr2:2 Cr1:1 .     . . .)");
    StepFrames();
    // After the C and the colour come the count and then the id. Four cells of id 2 form one
    // square curtain, while the three cells of id 1 form an angle and have to be split in two.
    EXPECT_EQ(Cell(0, 1).Overlay(), Cell(1, 2).Overlay());
    EXPECT_EQ(Cell(2, 1).Overlay(), Cell(3, 1).Overlay()) << "it widens first";
    EXPECT_NE(Cell(2, 1).Overlay(), Cell(2, 2).Overlay());

    // The blue dot counts for nothing here. The two reds open the two curtains of id 1, one each,
    // and the curtain of id 2 keeps its full count of 2.
    Hit(1, 0);
    Hit(0, 0);
    Hit(2, 0);
    StepSeconds(1.5f);
    EXPECT_FALSE(Cell(3, 1).HasOverlay() || Cell(2, 2).HasOverlay());
    EXPECT_EQ(dynamic_cast<Curtain&>(*Cell(1, 2).Overlay()).Count(), 2);
    EXPECT_EQ(Curtain::GetPendingCurtainColors(), std::vector{RED});

    Hit(4, 0);
    Hit(6, 0);
    // A curtain stops being pending as soon as its last dot is counted. The overlay itself stays
    // on the cell until the opening has played.
    EXPECT_TRUE(Curtain::GetPendingCurtainColors().empty());
    StepSeconds(1.5f);
    EXPECT_FALSE(Cell(1, 2).HasOverlay());
}

TEST_F(ObstacleTest, ALevelMayHaveSomeOfItsCurtainsDrawnWider) {
    ScriptableLevelData& level = ParseLevel("moves = 5\n[board]\n# r g b # y\n[covers]\n. Cr5:2 Cr5:2 Cr5:2 . Cb5:2");
    // Set before Play, which builds the scene. The entry names a level, a colour and the ids it
    // applies to, so the blue curtain further on keeps its plain size.
    setUpScene = [&](Scene& scene, Match3Runner&) {
        scene.Add("Offsets").Add<CurtainOffsetModifier>().levelCurtainOffsetDatas = {
            {level, {{RED, {2}, {-1, 0}, {1, 0}}}}};
    };
    Play(level);
    StepFrames();
    auto& wide = *Cell(1, 0).Overlay()->Object().FindInChildren<CurtainGraphic>();
    // Three cells, and one more on either side, make 5. The centre stays over the middle cell
    // because both sides grow alike.
    EXPECT_EQ(wide.cloth->size, Vector2(5, 1));
    EXPECT_LT(glm::distance(wide.center->Position(), Cell(2, 0).Position()), 0.001f);
    EXPECT_EQ(Cell(5, 0).Overlay()->Object().FindInChildren<CurtainGraphic>()->cloth->size, Vector2(1, 1));

    wide.SetOffsets({0, 0}, {0, 0});
    EXPECT_EQ(wide.rail->Object().FindAllInChildren<PooledComponent>().size(), 2)
        << "the rings of the last layout are gone";
}

TEST_F(ObstacleTest, LeavingALevelInTheMiddleOfEverythingLeavesNothingBehind) {
    // Two moments of leaving, to catch the effects at an early and at a later stage.
    for (const float seconds : {0.1f, 0.8f}) {
        Play("HP IS + ZB + CA r\nB4 +  + +  + B4 g", "goal = purple 9");
        StepFrames();
        // The four lines of hits give each obstacle just what sets it off: 2 for the pot, 5 for
        // the sculpture, 8 for the bomb and 3 for the cauldron.
        HitTimes(2, 0, 0);
        HitTimes(5, 1, 0);
        HitTimes(8, 3, 0);
        HitTimes(3, 5, 0);
        StepSeconds(seconds);

        Play("r\n[floor]\nH", "goal = honey\ngoal = red 5");
        StepFrames(2);
        EXPECT_FALSE(HoneyPot::IsMovingHoney() || IceSculpture::IsMovingIce());
        Hit(0, 0);
        // Honey still in flight from the last level would keep this goal open, as it does while a
        // pot spills.
        EXPECT_TRUE(Goal().IsCompleted());
        Settle();
    }
}

TEST_F(ObstacleTest, ASecondBoardFromTheSamePoolsStartsAfresh) {
    const Ref<Match3Runner> first = Play(R"(CU + ZB + CL CL SH SH WG> _ CBr r
                                            +  + +  + #  #  #  #  #   # #   g
                                            [covers]
                                            . . . . . . . . . . . .
                                            . . . . . . . . . . . Cr2)");
    // Leaves the pieces of the first board used: an open cupboard, a worn bomb, hit clay and
    // shelves, and a curtain that has counted a red. The checks on the second board look for
    // leftovers of these.
    for (int round = 0; round < 2; ++round) {
        StepFrames();
        for (const int x : {0, 2, 4, 6}) {
            Hit(x, 0);
        }
    }
    Hit(11, 0);
    StepSeconds(0.5f);
    first->Object().SetActive(false);
    StepFrames();
    first->Object().Destroy();

    Ref<Match3Runner> second;
    SceneObject::Build("Second board", nullptr, [&](SceneObject& root) { second = AttachBoard(root); });
    // Set before the board is generated, since it has hardly any dots to make a move with.
    second->regeneratesWhenStuck = false;
    second->GenerateAndRun(ParseLevel(R"(moves = 9
                                         goal = clay
                                         goal = shelf
                                         goal = wood-grinder
                                         goal = red 1
                                         [board]
                                         CL SH WGv CBb2 CU + ZB + b b
                                         CL SH _   #    +  + +  + # #
                                         [covers]
                                         . . . . . . . . Cg3 Cg3
                                         . . . . . . . . .   .)"));
    StepFrames();
    const Grid& grid = second->Grid();
    EXPECT_TRUE(Scenes::Find<CupboardGraphic>()->doors.front()->IsActiveSelf());
    EXPECT_EQ(Scenes::Find<ZapBombGraphic>()->TimerProgress(), 0);
    // The first board's curtain was one cell wide, so a cloth that kept its old size would show
    // here.
    EXPECT_EQ(Scenes::Find<CurtainGraphic>()->cloth->size, Vector2(2, 1));
    EXPECT_EQ(grid.Item(3, 0)->Item()->Object().FindInChildren<SpriteRenderer>()->Object().Name(),
              "color_block_blue_1");
    EXPECT_EQ(grid.Item(5, 1)->Item(), grid.Item(4, 0)->Item());
    // Red would still be listed if the first board's curtain had not left the static list.
    EXPECT_EQ(Curtain::GetPendingCurtainColors(), std::vector{GREEN});

    for (const auto& [x, y, hits] : {std::tuple(0, 0, 5), {1, 0, 1}, {1, 1, 1}, {2, 1, 1}}) {
        // Five hits on one clay take the other one along, each shelf needs its own, and the
        // grinder's log is one cell long. Each hit has a new attacker, because an obstacle may
        // ignore one that it has already met.
        for (int i = 0; i < hits; ++i) {
            Attacker attacker;
            grid.Item(x, y)->ReceiveAttack(attacker);
        }
    }
    StepSeconds(1);
    // The first three goals only. The red one is there to stay open.
    for (int goal = 0; goal < 3; ++goal) {
        EXPECT_TRUE(second->loadedLevel->levelData.targetDatas[goal].levelTarget->IsCompleted()) << goal;
    }
}

}  // namespace
