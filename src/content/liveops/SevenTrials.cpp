/*
 * Defines the event's asset and the templates for its button, invitation, menu, start panel and
 * end panel. SevenTrials() holds the rules and the three outer templates; BuildMenu defines the
 * start and end panels as further templates, but builds the lose panel straight into the menu. The
 * builders call SevenTrials() for the asset that their parts read. The map itself, with the places
 * of the crowd, comes from AddTrialsMap.
 */
#include "content/liveops/SevenTrials.hpp"

#include "content/framework/Sounds.hpp"
#include "content/liveops/EventParts.hpp"
#include "content/liveops/SevenTrialsMap.hpp"
#include "content/match3/LevelAssets.hpp"
#include "content/services/Player.hpp"
#include "content/services/RemoteRecords.hpp"
#include "framework/audio/ScriptableAudio.hpp"
#include "home/hud/HUDButton_Play.hpp"
#include "home/views/TimerDisplayer.hpp"
#include "liveops/road/LiveOpsMaster_VictoryRoad.hpp"
#include "liveops/road/LiveOpsMenu_VictoryRoad.hpp"
#include "liveops/road/LiveOpsMenu_VictoryRoadGraphic.hpp"
#include "liveops/road/LiveOpsMenu_VictoryRoad_ShowEnd.hpp"
#include "liveops/road/LiveOpsMenu_VictoryRoad_ShowLose.hpp"
#include "liveops/road/LiveOpsMenu_VictoryRoad_ShowStart.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "services/profile/ProfileScriptable.hpp"
#include "services/profile/ProfileVisualPresenter.hpp"
#include "services/remote/RemoteHolders.hpp"
#include "services/saved/GlobalValueScriptable.hpp"
#include "services/wallet/ResourceHolderScriptable.hpp"

using namespace Widgets;
using DrelkAssets::Audio::ScriptableAudio;

namespace {

constexpr const char* kTreasure = "shop/goods/coffer";
/// By then the crowd has landed.
constexpr float kJumpsSeconds = 2.4f;

// Puts the displayer on the text's own object, to wait for `delay` seconds and then count for
// `duration`. Another type with the same fields can take the place of the default one, as the
// menu's player count does. The reference keeps that type, so that its extra fields can be set by
// the caller.
template <class Displayer = TextValueDisplayer>
Displayer& AttachCounting(Text& text, float delay, float duration) {
    auto& displayer = text.Object().Add<Displayer>();
    displayer.globalValueSo = CountingCurves();
    displayer.valueText = text;
    displayer.delayToStart = delay;
    displayer.showDuration = duration;
    return displayer;
}

Text& AddGemCounter(SceneObject& parent, Box box) {
    return AddCounter(parent, "Gems", "ui/icons/gem", box);
}

// The amount is read from the event's own constant, so the invitation, the start panel and the
// menu all show the same number.
void AddGrandPrize(SceneObject& parent, Box box) {
    AddGemCounter(parent, box).text = std::to_string(LiveOpsScriptable_VictoryRoad::kGrandPrize);
}

void BuildButton(SceneObject& root) {
    AttachEventButton<LiveOpsHUDButton_VictoryRoad>(root, "liveops/road/icon", Hue::Turquoise).liveOpsSO =
        SevenTrials();
}

void BuildEntryMenu(SceneObject& root) {
    const auto [menu, panel, banner] =
        AttachInvitation<LiveOpsEntryMenu_VictoryRoad>(root, {.id = MenuEnum::LiveOpsVictoryRoadEntry,
                                                              .title = "Road/Title",
                                                              .banner = "liveops/road/banner",
                                                              .text = "Road/Invitation",
                                                              .hue = Hue::Turquoise,
                                                              .height = 1130});
    menu.liveOpsSO = SevenTrials();
    AddPrize(banner, kTreasure, Middle(0, 30, 300));
    AddGrandPrize(banner, Bottom(10, 30, 320, 88));
}

// --- Joining ---

void BuildGatheringFigure(SceneObject& root) {
    constexpr float kSize = 230;
    auto& figure = root.Add<ProfileVisualPresenter>();
    // The helper returns a presenter that is already wired. Its three references are copied to
    // `figure`, so that the presenter on the template's own object drives the same view.
    const ProfileVisualPresenter& view = AddProfilePresenter(root, {}, kSize);
    figure.visualView = view.visualView;
    figure.showAnimator = view.showAnimator;
    figure.profileVisualView = view.profileVisualView;
}

void BuildStartPanel(SceneObject& root) {
    constexpr float kSearchDelay = 0.3f;
    constexpr float kSearchSeconds = 2;
    Fill().ApplyTo(root);
    AddShade(root, Theme::kShade.WithAlpha(0.97f));
    AddRibbon(root, "Road/Title", Middle(0, 760, 760, 168), Hue::Turquoise);
    AddPrize(root, kTreasure, Middle(0, 500, 300));
    AddGrandPrize(root, Middle(10, 330, 320, 88));
    AddLabel(root, "Road/Finding", Middle(0, 215, 900, 90), TextStyles::kTitle.Sized(60));
    AddImage(root, "liveops/road/stone", Middle(0, -370, 820, 490));

    auto& panel = root.Add<LiveOpsMenu_VictoryRoad_ShowStart>();
    panel.liveOpsSo = SevenTrials();
    Text& search = AddText(root, "Search", "", Middle(0, 125, 500, 100), TextStyles::kBanner.Sized(76));
    // This counts without a delay of its own, because the clip at the end of this function already
    // holds the search back by kSearchDelay.
    panel.textValueDisplayer = AttachCounting(search, 0, kSearchSeconds);
    panel.profileParent = AddGroup(root, "Gathering", Sized(1));
    panel.firstProfilePos = AddGroup(root, "First", Middle(0, -370, 1));
    panel.profileVisualPresenterPref = DefineTemplate<ProfileVisualPresenter>("GatheringFigure", BuildGatheringFigure);
    // One place for each of the ten.
    panel.profileCountInLines = {1, 4, 5};
    panel.editor_horizontalDistance = 138;
    panel.editor_verticalDistance = 84;
    // Comes after the first place, the rows and the two distances, since the places are laid out
    // from them. The rows hold 1 + 4 + 5 = 10 figures, which is the participantCountTotal of the
    // asset, so a change to one needs a change to the other.
    panel.Editor_AddProfilePosition();
    panel.nonPlayerScale = 0.7f;
    // The last one has arrived well before the end, even when frames are slow.
    panel.showProfileCurve = AnimationCurve::Linear(0, 0, 0.8f, 1);
    // The same length as the counting of `search`, so that the number and the arriving figures run
    // side by side.
    panel.showDuration = kSearchSeconds;
    panel.OnProfileShown.Add(Sound("ui/pop"), &ScriptableAudio::Play);

    panel.mainButton = AddButton(root, "SetOut", "Common/Continue", Middle(0, -810, 440, 160));
    AddLabel(root, "Road/Rule", Middle(0, -660, 980, 80), TextStyles::kLight);
    // The button pops in at 0.3 + 2 = 2.3 seconds: the clip below starts the search at 0.3, and
    // the search lasts 2. With a shorter delay the player could move on before the whole group is
    // together.
    PopIn(panel.mainButton->Object(), kSearchDelay + kSearchSeconds);
    Animate(root, Clip().At(kSearchDelay, panel, &LiveOpsMenu_VictoryRoad_ShowStart::OnFindingAnimation));
}

// --- The two endings ---

void BuildEndPanel(SceneObject& root) {
    Fill().ApplyTo(root);
    const Dialog dialog = AddDialog(root, "Road/Won", {900, 1120}, {.hasClose = false});
    // Only the content of the dialog is hidden. The panel sits on the root and stays active, so it
    // can wait out its delay and then have the "Show" clip switch the content on.
    dialog.content.SetActive(false);

    auto& panel = root.Add<LiveOpsMenu_VictoryRoad_ShowEnd>();
    panel.liveOpsSo = SevenTrials();
    panel._resourceHolderScriptable = Wallet();
    // 2.4 + 0.4 = 2.8 seconds, so the dialog opens a moment after the last jump and does not cover
    // it.
    panel.delayToShow = kJumpsSeconds + 0.4f;
    panel.rewardTransform = AddPrize(dialog.panel, kTreasure, Top(0, -350, 420)).Object();
    panel.textDisplayer = AttachCounting(AddGemCounter(dialog.panel, Top(12, -630, 400, 116)), 0.3f, 1);
    panel._params = ParametersOf(AddLabel(dialog.panel, "Road/Shared", Top(0, -785, 560, 150)));
    panel.mainButton = AddButton(dialog.panel, "ClaimTreasure", "Common/Claim", Bottom(0, 168, 440, 150));

    panel.animator = root.Add<Animator>();
    // An empty clip, which changes nothing and so leaves the dialog hidden until "Show" is played.
    panel.animator->Add(Clip("Idle"));
    // The content is switched on at 0, before the call at 0.1 that deals with the counting text
    // inside it. In the other order that text would still be inactive.
    panel.animator->Add(Clip("Show")
                            .At(0, dialog.content, &SceneObject::SetActive, true)
                            .At(0, Sound("liveops/fanfare"), &ScriptableAudio::Play)
                            .At(0.1f, panel, &LiveOpsMenu_VictoryRoad_ShowEnd::TextDisplayerActive));
}

// The component goes on the screen's content, while all that it shows hangs under one group in
// front, which it holds as parentObject. The splash text and the verdict card use the same delay
// of 1.3 seconds, so that they pop in together. The result is not complete yet: BuildMenu still
// has to set `menu` and `menuGraphic`, which are not known here.
LiveOpsMenu_VictoryRoad_ShowLose& AddLosePanel(const EventScreen& screen) {
    constexpr float kSplashSeconds = 1.3f;
    auto& panel = screen.content.Add<LiveOpsMenu_VictoryRoad_ShowLose>();
    panel.liveOpsSp = SevenTrials();
    SceneObject& parts = AddGroup(screen.front, "Fallen");
    panel.parentObject = parts;
    panel.loseTextObject = AddGroup(parts, "Splash", Sized(1));
    PopIn(
        AddLabel(*panel.loseTextObject, "Road/Splash", Middle(0, 20, 380, 130), TextStyles::kBanner.Sized(88)).Object(),
        kSplashSeconds);

    SceneObject& card = AddCard(parts, "Verdict", Bottom(0, 125, 1020, 210));
    AddLabel(card, "Road/Lost", Left(330, 6, 580, 160).Mirrored());
    panel.finishButton = AddButton(card, "LeaveRoad", "Common/OK", Right(-200, 6, 330, 140).Mirrored(), Hue::Orange);
    PopIn(card, kSplashSeconds);
    return panel;
}

// --- The menu ---

Text& AddTally(SceneObject& parent, std::string name, std::string_view term, Box box) {
    // The tile and its label are fixed. Just the number starts empty, and it is returned so that
    // the caller can hand it to the part that fills it.
    SceneObject& tile = AddImage(parent, HuedSprite("tile", Hue::Blue), box).Object();
    AddLabel(tile, term, Top(0, -44, 170, 50), {34, Theme::kSunlight});
    return AddText(tile, std::move(name), "", Bottom(0, 60, 170, 70), TextStyles::kLight.Sized(56));
}

// The menu and its graphic are two components on the same content, and the order below follows
// from what they need of each other. The buttons come first, because the graphic takes their
// objects; then the map fills the graphic's lists; the lose panel comes last, because it refers to
// both.
void BuildMenu(SceneObject& root) {
    const EventScreen screen = AddEventScreen(root, "Road/Title", Hue::Turquoise);
    auto& menu = AttachMenu<LiveOpsMenu_VictoryRoad>(root, MenuEnum::LivOpsVictoryRoad, screen.content);
    menu.liveOpsSO = SevenTrials();
    menu.closeButton = screen.close;
    menu.playButton = AddEventPlayButton(screen);
    menu.liveOps_showStart = DefineTemplate<LiveOpsMenu_VictoryRoad_ShowStart>("RoadStart", BuildStartPanel);
    menu.menuShowEnd = DefineTemplate<LiveOpsMenu_VictoryRoad_ShowEnd>("RoadEnd", BuildEndPanel);

    auto& graphic = screen.content.Add<LiveOpsMenu_VictoryRoadGraphic>();
    menu.graphic = graphic;
    graphic.liveOpsSo = SevenTrials();
    graphic.closeButtonObject = screen.close.Object();
    // Reads through menu.playButton, so that field must be set before this line.
    graphic.playButtonObject = menu.playButton->Object();
    AddTrialsMap(screen, graphic);
    // Added to the stage after the map, so that the amount is drawn over the pavilion and not
    // behind it.
    AddGrandPrize(screen.stage, Middle(10, 585, 240, 66));

    graphic.timerDisplayer = AddCountdown(screen.front, Top(10, -205, 280, 62));
    graphic.stageText = AddTally(screen.front, "StageCount", "Road/Stage", TopLeft(135, -270, 230, 160).Mirrored());
    Text& players = AddTally(screen.front, "PlayerCount", "Road/Players", TopRight(-135, -270, 230, 160).Mirrored());
    // The player count needs a displayer that knows the event's asset, hence the explicit type and
    // the extra field on the next line. It waits one second and then counts for 0.6.
    graphic.participantTextDisplayer = AttachCounting<LiveOpsMenu_VictoryRoadGraphic_ParticipantText>(players, 1, 0.6f);
    graphic.participantTextDisplayer->liveOpsSoVictoryRoad = SevenTrials();

    graphic.showLose = AddLosePanel(screen);
    graphic.showLose->menu = menu;
    graphic.showLose->menuGraphic = graphic;
}

}  // namespace

LiveOpsScriptable_VictoryRoad& SevenTrials() {
    return Assets::Define<LiveOpsScriptable_VictoryRoad>("SevenTrials", [](LiveOpsScriptable_VictoryRoad& road) {
        road.liveOpsId = "SevenTrials";
        road.activeDuration = {.hour = 24};
        road.playMatch3Holder = LevelHolder();
        road.profileSo = PlayerProfile();
        road.remoteABTestSo = RemoteABTest();
        // Ten set out and one falls at each trial, so that the three who cross share the treasure.
        road.participantCountTotal = 10;
        // Read in order, each pair after the first starts with the number that the one before it
        // ended with: {10, 9}, {9, 8} and so on to {4, 3}. The first pair loses nobody and starts
        // from participantCountTotal. Seven pairs lose one each, so 10 - 7 = 3 are left. There are
        // eight pairs, as many as the map has stops, so stages have to be added or removed in both
        // places.
        road.participantRemainChances = {{10, 10}, {10, 9}, {9, 8}, {8, 7}, {7, 6}, {6, 5}, {5, 4}, {4, 3}};
        road.hudTemplate = DefineTemplate<LiveOpsHUDButton_VictoryRoad>("RoadButton", BuildButton);
        road.entryMenuTemplate = DefineTemplate<LiveOpsEntryMenu_VictoryRoad>("RoadEntry", BuildEntryMenu);
        road.menuTemplate = DefineTemplate<LiveOpsMenu_VictoryRoad>("RoadMenu", BuildMenu);
    });
}
