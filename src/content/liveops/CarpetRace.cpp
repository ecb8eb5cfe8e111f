/*
 * Defines the carpet race and builds its views in the home scene and the level scene. CarpetRace
 * is the centre: it holds the scores, prizes and rival paces as well as the templates for the HUD
 * button, the entry menu and the main menu. The builders of those templates ask for CarpetRace
 * again to reach the shared race. AddRaceScoring hands the same object to the level scene's score
 * manager, along with two kinds of floating number.
 */
#include "content/liveops/CarpetRace.hpp"

#include "content/framework/Sounds.hpp"
#include "content/liveops/EventParts.hpp"
#include "content/match3/BoardOrder.hpp"
#include "content/match3/LevelAssets.hpp"
#include "content/services/Player.hpp"
#include "content/services/RemoteRecords.hpp"
#include "content/shop/ShopParts.hpp"
#include "framework/audio/ScriptableAudio.hpp"
#include "home/hud/HUDButton_Play.hpp"
#include "home/views/TimerDisplayer.hpp"
#include "liveops/race/HyperRushScoreDisplayer.hpp"
#include "liveops/race/HyperRushScoreManager.hpp"
#include "liveops/race/LiveOpsEntryMenu_HyperRush.hpp"
#include "liveops/race/LiveOpsHUDButton_HyperRush.hpp"
#include "liveops/race/LiveOpsMenu_HyperRush.hpp"
#include "liveops/race/LiveOpsRankScriptable.hpp"
#include "liveops/ranks/LiveOpsRankItem.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "services/profile/ProfileScriptable.hpp"
#include "services/remote/RemoteHolders.hpp"
#include "services/wallet/ResourceHolderScriptable.hpp"
#include "shop/offers/ShopBundleOfferDisplayer.hpp"

using namespace Widgets;
using DrelkAssets::Audio::ScriptableAudio;
using enum ShopEnum;

namespace {

constexpr const char* kFeather = "liveops/race/feather";
// The standings place their medals by this height, so the rows and the medals must both go on
// using it.
constexpr Vector2 kRowSize{1030, 176};

// --- Rules ---

/// A won level is worth about 200, so that a dozen wins catch the favourite.
std::vector<LiveOpsHyperRushScore> FeatherTable() {
    // A pair has an entry of its own and is worth more than its two parts: two rockets give 45
    // where 15 + 15 would be 30, and a propeller with a bomb gives 50 instead of 35. Raising a
    // single score may call for raising its pairs too.
    return {
        {{PowerUpPropeller}, 10},
        {{PowerUpRocket}, 15},
        {{PowerUpBomb}, 25},
        {{PowerUpDiscoBall}, 40},
        {{PowerUpPropeller, PowerUpPropeller}, 30},
        {{PowerUpPropeller, PowerUpRocket}, 40},
        {{PowerUpRocket, PowerUpRocket}, 45},
        {{PowerUpPropeller, PowerUpBomb}, 50},
        {{PowerUpRocket, PowerUpBomb}, 60},
        {{PowerUpBomb, PowerUpBomb}, 75},
        {{PowerUpDiscoBall, PowerUpDiscoBall}, 120},
    };
}

// The two closing numbers of an entry give its rank, so there are prizes for ranks 1 to 3 and no
// entry for the ranks below.
std::vector<LiveOpsRankRewardData> Prizes() {
    return {
        {{{Gem, 150}, {BoosterAll, 1}, {Heart, 0, 60}}, Sprite::Named("liveops/chest_1"), 1, 1},
        {{{Gem, 75}, {PowerUpAll, 1}}, Sprite::Named("liveops/chest_2"), 2, 2},
        {{{Gem, 30}, {PowerUpRocket, 1}}, Sprite::Named("liveops/chest_3"), 3, 3},
    };
}

// Each curve sets the share of the race that has passed against the share of the rival's final
// score. It starts at 0, ends at 1 and must not fall on the way, or a rival would lose feathers.
// At 0.6, which is 72 minutes into two hours, the steady one has 60%, the late sprinter 30% and
// the tea drinker 45%.
LiveOpsRankScriptable& RivalPaces() {
    return Assets::Define<LiveOpsRankScriptable>("RivalPaces", [](LiveOpsRankScriptable& paces) {
        const auto steady = AnimationCurve::Linear(0, 0, 1, 1);
        const auto fastStarter = AnimationCurve::Polyline({{0, 0}, {0.25f, 0.55f}, {0.7f, 0.75f}, {1, 1}});
        const auto lateSprinter = AnimationCurve::Polyline({{0, 0}, {0.6f, 0.3f}, {0.9f, 0.9f}, {1, 1}});
        // Flat between 0.3 and 0.6: this rival stands still from minute 36 to minute 72 of a
        // two-hour race.
        const auto teaDrinker = AnimationCurve::Polyline({{0, 0}, {0.3f, 0.45f}, {0.6f, 0.45f}, {1, 1}});
        paces.scoreCurves = {steady, fastStarter, lateSprinter, teaDrinker, /*spare*/ steady};
    });
}

// --- The home scene ---

void BuildButton(SceneObject& root) {
    auto& hud = AttachEventButton<LiveOpsHUDButton_HyperRush>(root, "liveops/race/icon", Hue::Purple);
    hud.liveOpsSO = CarpetRace();
    hud.dropRewardItemPoint = IconOf(*hud.button).Object();
}

void AddFlyingCarpet(SceneObject& parent, Box box) {
    SceneObject& flight = AddGroup(parent, "Flight", box);
    AddImage(flight, "ui/glow", Sized(box.size.x), Theme::kSunlight.WithAlpha(0.6f));
    // Only the picture bobs and tilts. The glow behind it and the sparkles in front are its
    // siblings and keep their place.
    Animate(AddImage(flight, "liveops/race/flying-carpet", Fill()).Object(),
            Clip().MoveByY(Keys::Wave(12, 3)).RotateBy(Keys::Pulse(-3, 3, 3)).Loop());
    AddSparkles(flight, Sized(box.size.x, box.size.y));
}

void BuildEntryMenu(SceneObject& root) {
    // The bindings come from a struct of references, so `menu`, `panel` and `banner` are the
    // attached objects themselves and can be changed in spite of the const.
    const auto [menu, panel, banner] =
        AttachInvitation<LiveOpsEntryMenu_HyperRush>(root, {.id = MenuEnum::LiveOpsHyperRushEntry,
                                                            .title = "Race/Title",
                                                            .banner = "liveops/race/banner",
                                                            .text = "Race/Invitation",
                                                            .hue = Hue::Purple,
                                                            .height = 1350});
    AddFlyingCarpet(banner, Middle(0, 10, 540, 360));
    // Uses the free space that the extra height provides. The text above ends 755 below the
    // panel's top and the timer starts at 1350 - 333 = 1017; this inset reaches from 770 to 980. A
    // lower panel would push the timer into it.
    SceneObject& gift = AddInset(panel, "Gift", Top(0, -875, 760, 210));
    AddLabel(gift, "Race/JoiningGift", Left(270, 0, 440, 150).Mirrored(), TextStyles::kHeading.Sized(48));

    menu.liveOpsSO = CarpetRace();
    menu.resourceDisplayer = AddOfferDisplayer(gift, Right(-140, 4, 180).Mirrored());
    menu.resourceHolder = Wallet();
    // Adds the sound to the click and leaves the button's other listeners as they are.
    menu.mainButton->onClick.Add(Sound("liveops/take_off"), &ScriptableAudio::Play);
}

/// Each racer keeps its own carpet as it changes places.
void BuildRow(SceneObject& root) {
    // The background is 900 of the row's 1030 wide and ends 5 from the right edge. That leaves 125
    // on the other side for the rank number and the medal behind it.
    auto& row = AttachRankRow(root, kRowSize, Right(-455, 0, 900, kRowSize.y), kFeather, TextStyles::kLight.Sized(46));
    const auto carpet = [](std::string colour) {
        return LiveOpsRankItemSprite{Sprite::Named("liveops/race/carpet_" + colour), Sprite::Named("liveops/plate")};
    };
    // The four colours are for the rivals. The player's carpet is kept out of this list, so a
    // rival drawing from it cannot get the same one.
    row.rankItemSprites = {carpet("red"), carpet("blue"), carpet("purple"), carpet("teal")};
    row.playerRankItemSprite = carpet("player");
}

/// The medals hang still, behind the rank numbers of whichever rows are beside them.
SceneObject& AddStandings(SceneObject& stage) {
    // Ranks from the fourth down share the last medal picture, so a larger field needs no new art.
    constexpr int kLastMedal = 4;
    const int racers = CarpetRace().participantCountTotal;
    // As high as all rows together, 880 for five racers, so that the medals and the rows divide
    // the same space.
    SceneObject& standings = AddGroup(stage, "Standings", Middle(0, -75, kRowSize.x, kRowSize.y * racers));
    for (int rank = 1; rank <= racers; ++rank) {
        // The middle of the rank's row, raised by 4: -84 for the first, -260 for the second. The
        // 66 and the 4 match the rank number in AttachRankRow, which keeps the number on its
        // medal; change them together.
        AddImage(standings, fmt::format("liveops/medal_{}", std::min(rank, kLastMedal)),
                 TopLeft(66, 4 - kRowSize.y * (rank - 0.5f), 128).Mirrored());
    }
    // Added after the medals, so the rows are drawn over them. The spacing must stay 0, or the
    // rows would drift away from the medals further down.
    return AddColumn(standings, "Rows", Fill(), 0);
}

/// What each powerup is worth.
void AddLegend(SceneObject& parent) {
    constexpr std::pair<ShopEnum, const char*> kPowerups[] = {{PowerUpPropeller, "board/powerups/pinwheel"},
                                                              {PowerUpRocket, "board/powerups/rocket_vertical"},
                                                              {PowerUpBomb, "board/powerups/bomb"},
                                                              {PowerUpDiscoBall, "board/powerups/orb"}};
    // Four plates of 196 and three gaps of 44 take 916 of the 1000. The gap also has to hold the
    // powerup picture, which sticks out 32 past its plate.
    SceneObject& legend = AddRow(parent, "Legend", Bottom(0, 375, 1000, 100), 44);
    for (const auto& [kind, picture] : kPowerups) {
        SceneObject& plate = AddImage(legend, "liveops/plate", Sized(196, 70)).Object();
        // Asks the race for the score of the powerup on its own, so the legend follows
        // FeatherTable without numbers of its own to keep in step.
        const int feathers = CarpetRace().GetScore(kind, LiveOpsScriptable_HyperRush::kAlone);
        AddImage(plate, picture, Left(18, 2, 100).Mirrored());
        AddText(plate, "Worth", std::to_string(feathers), Middle(8, 0, 70, 60).Mirrored(), {42, Color::White()});
        AddImage(plate, kFeather, Right(-32, 2, 58).Mirrored());
    }
}

void BuildMenu(SceneObject& root) {
    const EventScreen screen = AddEventScreen(root, "Race/Title", Hue::Purple);
    AddBackdrop(screen.backdrop, "liveops/race/sky");
    AddFlyingCarpet(screen.stage, Top(0, -345, 480, 320));
    AddLegend(screen.stage);

    auto& menu = AttachMenu<LiveOpsMenu_HyperRush>(root, MenuEnum::LivOpsHyperRush, screen.content);
    menu.liveOpsSO = CarpetRace();
    menu.resourceHolder = Wallet();
    menu.closeButton = screen.close;
    menu.timerDisplayer = AddCountdown(screen.stage, Top(10, -540, 320, 66));
    menu.playButton = AddEventPlayButton(screen);
    // Stands on the same spot as the play button, so only one of the two should be visible at a
    // time. The graphic below receives both objects for that reason.
    menu.finishedButton = AddButton(screen.front, "FinishRace", "Common/Continue", kEventActionBox, Hue::Orange);
    // The two lines hang under their buttons, so each appears and disappears with its own.
    AddLabel(menu.playButton->Object(), "Race/Rule", Top(0, 62, 980, 80), TextStyles::kLight);
    AddLabel(menu.finishedButton->Object(), "Race/Over", Top(0, 72, 980, 100), TextStyles::kBanner.Sized(72));

    auto& graphic = screen.content.Add<LiveOpsMenu_HyperRushGraphic>();
    graphic.liveOpsSo = CarpetRace();
    graphic.rankItemPref = DefineTemplate<LiveOpsRankItem>("RaceRow", BuildRow);
    graphic.rankItemParent = AddStandings(screen.stage);
    // The menu and its graphic point at each other, so both have to be attached before either link
    // can be set.
    graphic.menu = menu;
    graphic.playButtonObject = menu.playButton->Object();
    graphic.finishedButtonObject = menu.finishedButton->Object();
    graphic.closeButtonObject = screen.close.Object();
    menu.liveOpsGraphic = graphic;
}

// --- The level scene ---

/// A feather and a number, `size` cells high, that pop up and then drift away.
void BuildFloatingScore(SceneObject& root, float size, Color color) {
    // Turns cells into the text's units. A `size` of 0.5 gives a text box of 1.5 by 0.8 cells,
    // letters of 50 and a feather of 62.5 placed 47.5 above the middle.
    constexpr float kUnitsPerCell = 100;
    constexpr int kOrder = BoardOrder::kEffects + 90;
    auto& displayer = root.Add<HyperRushScoreDisplayer>();
    // The clips scale and move this child and leave `root` alone, so the position given to `root`
    // is not overwritten by the animation.
    SceneObject& body = root.AddChild("Body");
    displayer.scoreText = AddWorldText(body, "Feathers", {size * 3, size * 1.6f}, size * kUnitsPerCell, kOrder);
    SetStyle(*displayer.scoreText, TextStyles::kBanner.Sized(size * kUnitsPerCell).Colored(color));
    displayer.scoreText->format.wrap = false;
    SceneObject& feather = AddImage(displayer.scoreText->Object(), kFeather, Middle(0, size * 95, size * 125)).Object();

    // Must be the same word as the condition on the "Appear" clip below, or the number would pop
    // up and never leave.
    displayer.animateParameter = "Leave";
    displayer.animator = root.Add<Animator>();
    const Keyframes<> pop = Keys::Ramp(0, 1, 0.25f, Ease::OutBack);
    // Holds for 0.8 and fades for 0.3, which ends at 1.1 together with the upward drift. Change
    // one of the lengths and the other has to follow.
    const Keyframes<> fade = Keys::After(0.8f, Keys::Ramp(1, 0, 0.3f));
    displayer.animator->Add(Clip("Appear").On(body).Scale(pop)).Then("Leave", If::On("Leave"));
    // The feather is a child of the text and moves along with it, but it gets an alpha track of
    // its own next to the text's. The end of this clip tells the displayer that it is finished.
    displayer.animator->Add(Clip("Leave")
                                .On(body)
                                .MoveByY(Keys::Ramp(0, 0.9f, 1.1f, Ease::Out))
                                .On(*displayer.scoreText)
                                .Alpha(fade)
                                .On(feather)
                                .Alpha(fade)
                                .AtEnd(displayer, &HyperRushScoreDisplayer::OnAnimationFinished));
}

// Size and colour are copied into the builder, which therefore does not depend on this call's
// arguments.
HyperRushScoreDisplayer& FloatingScoreTemplate(std::string_view name, float size, Color color) {
    return DefineTemplate<HyperRushScoreDisplayer>(name,
                                                   [=](SceneObject& root) { BuildFloatingScore(root, size, color); });
}

}  // namespace

LiveOpsScriptable_HyperRush& CarpetRace() {
    return Assets::Define<LiveOpsScriptable_HyperRush>("CarpetRace", [](LiveOpsScriptable_HyperRush& race) {
        race.liveOpsId = "CarpetRace";
        race.activeDuration = {.hour = 2};
        race.playMatch3Holder = LevelHolder();
        race.profileSo = PlayerProfile();
        race.remoteABTestSo = RemoteABTest();
        race.powerUpScores = FeatherTable();
        race.rankRewards = Prizes();
        race.liveOpsRankSo = RivalPaces();
        race.scoreIconSprite = Sprite::Named(kFeather);
        // The builders are passed as functions, and each fetches the race through CarpetRace
        // instead of being handed it here.
        race.hudTemplate = DefineTemplate<LiveOpsHUDButton_HyperRush>("RaceButton", BuildButton);
        race.entryMenuTemplate = DefineTemplate<LiveOpsEntryMenu_HyperRush>("RaceEntry", BuildEntryMenu);
        race.menuTemplate = DefineTemplate<LiveOpsMenu_HyperRush>("RaceMenu", BuildMenu);
    });
}

void AddRaceScoring(Scene& scene) {
    auto& scoring = scene.Add("RaceScoring").Add<HyperRushScoreManager>();
    scoring.scriptable = CarpetRace();
    scoring.defaultScoreDisplayerTemplate = FloatingScoreTemplate("RaceScore", 0.5f, Theme::kGold);
    // Scores from the colour clearer get a larger, white number, 0.7 cells against 0.5, to stand
    // apart from the gold ones.
    scoring.colorClearerScoreDisplayerTemplate = FloatingScoreTemplate("RaceOrbScore", 0.7f, Color::White());
}
