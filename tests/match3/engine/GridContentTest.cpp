/*
 * Checks what the contents of a cell do when they are tapped, hit, reserved or set off, and how a
 * provider picks their templates. The tests act on a tiny board through the fixture, or directly
 * on the item, provider or powerup manager concerned. They then look at the board, at the moves
 * used or at what the registered handlers have recorded.
 */
#include "EngineTest.hpp"
#include "match3/powerups/ApplyingPowerupManager.hpp"
#include "match3/powerups/PowerupItem.hpp"

using testing::ElementsAre;

namespace {

using GridContentTest = EngineTest;

struct TapCounter : Referent {
    void OnClicked(IGridContent&) { ++taps; }

    int taps = 0;
};

TEST_F(GridContentTest, ACoverTakesHitsAndTapsAlone) {
    // The leaf covers a powerup. The tap neither fires it nor costs a move, and the hit removes
    // the leaf but leaves the powerup underneath.
    Play("F \n [covers] \n L");
    Tap(0, 0);
    Hit(0, 0);
    ExpectBoard("F");
    EXPECT_FALSE(Cell(0, 0).HasOverlay());
    EXPECT_EQ(Runner().UsedLimit(), 0);
}

TEST_F(GridContentTest, AHandlerOfAnyContentHearsTapsUntilItIsRemoved) {
    Play("r g");
    IGridClickableBase& piece = ItemAt<Dot>(0, 0);
    IGridClickableBase& other = ItemAt<Dot>(1, 0);
    TapCounter counter;
    // Removing a handler that was not added yet must do no harm. After that the first tap makes
    // the count 1, the second finds no handler, and the tap on the other piece makes it 2.
    piece.RemoveClicked_Generic({counter, &TapCounter::OnClicked});
    piece.AddClicked_Generic({counter, &TapCounter::OnClicked});
    other.AddClicked_Generic({counter, &TapCounter::OnClicked});
    Tap(0, 0);
    piece.RemoveClicked_Generic({counter, &TapCounter::OnClicked});
    Tap(0, 0);
    Tap(1, 0);

    EXPECT_EQ(counter.taps, 2) << "the other piece still calls it";
    EXPECT_EQ(Runner().UsedLimit(), 0);
}

TEST_F(GridContentTest, AnOverrideOfTheHelpPieceDoesNotPassForThePlainOne) {
    auto& restyled = Assets::Create<GridContentProviderOverride>();
    restyled.originalProvider = BoardContent();
    auto& helpDot = DefineTemplate<HelpDot>("OtherHelpDot", [](SceneObject& root) { root.Add<HelpDot>(); });
    restyled.overrideItemTemplates = {helpDot};

    EXPECT_EQ(restyled.TryGetItemTemplate(ItemTypeEnum::HelpDot), &helpDot);
    // Kinds without an override come from the original provider; a hole has no template in either,
    // which gives null.
    EXPECT_EQ(restyled.TryGetItemTemplate(ItemTypeEnum::Dot), BoardContent().TryGetItemTemplate<Dot>());
    EXPECT_EQ(restyled.TryGetItemTemplate(ItemTypeEnum::Hole), nullptr);
}

TEST_F(GridContentTest, ReservationsAreCountedAndKeepACellFromBeingRefilled) {
    Play("r");
    const SubscriptionScope occupier;
    const SubscriptionScope stranger;
    // Listing the cell twice makes two reservations. The stranger's release changes nothing and
    // the occupier's first one leaves one standing, so the cell stays empty and the runner busy
    // until the second.
    ApplyingPowerupManager::OccupyCells({Cell(0, 0), Cell(0, 0)}, occupier);
    Hit(0, 0);
    ApplyingPowerupManager::UnoccupyCell(Cell(0, 0), stranger);
    ApplyingPowerupManager::UnoccupyCell(Cell(0, 0), occupier);
    StepSeconds(1);
    ExpectBoard("_");
    EXPECT_TRUE(Runner().IsBusy());

    ApplyingPowerupManager::UnoccupyCell(Cell(0, 0), occupier);
    Settle();
    ExpectBoard("?");
}

TEST_F(GridContentTest, AnAttackEndsWithItsFlagAndThenItsEvent) {
    Play("- r g");
    std::vector<std::string> events;
    auto& powerup = ItemAt<PowerupItem>(0, 0);
    // This event belongs to the class and hears every powerup, while the two below belong to this
    // one item.
    PowerupItem::Applying.Add(Runner(), [&] { events.push_back("about to"); });
    powerup.IsApplyingChanged.Add(Runner(),
                                  [&](bool isApplying) { events.push_back(isApplying ? "applying" : "done"); });
    powerup.AttackFinished.Add(Runner(), [&] { events.push_back("finished"); });
    Tap(0, 0);
    StepSeconds(3);
    EXPECT_THAT(events, ElementsAre("about to", "applying", "done", "finished"));
}

}  // namespace
