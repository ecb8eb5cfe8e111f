/*
 * Builds the scene of the action level and keeps the count of its round. BuildGrove makes the game
 * state and the round first, then the ground and the stall, then the keeper's side, whose keeper
 * and camera the fight and the audio need, and it hands the round to the panels that fill in its
 * texts and dialogs. During play GroveRound counts down crows and oranges from their starting
 * numbers, and the first of the two to reach zero ends the round. Places that several builders
 * share come from Layout().
 */
#include "content/sample/SampleGrove.hpp"

#include "content/sample/GroveFight.hpp"
#include "content/sample/GroveKeeper.hpp"
#include "content/sample/OrchardParts.hpp"
#include "content/sample/SampleInventory.hpp"
#include "content/sample/SampleLevels.hpp"
#include "content/sample/SampleSounds.hpp"
#include "content/sample/SampleStall.hpp"
#include "content/theme/Theme.hpp"
#include "content/theme/Widgets.hpp"
#include "framework/screens/GameStateManager.hpp"
#include "kit/events/GameStartEvent.hpp"
#include "kit/inventory/Inventory.hpp"
#include "kit/levels/LevelManager.hpp"
#include "kit/levels/LevelProgress_Circle.hpp"
#include "kit/panels/Panels.hpp"
#include "kit/resources/LevelNumber.hpp"
#include "platform/navigation/NavMesh.hpp"
#include "platform/navigation/NavMeshSource.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/MeshShapes.hpp"
#include "platform/render/Sun.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/text/Text.hpp"

using namespace Widgets;
using namespace SampleScenes;
using DrelkAssets::GameManagement::GameStateEnum;
using DrelkAssets::GameManagement::GameStateManager;

namespace SampleGrove {

namespace {

// The grove runs over x from -kHalfWidth to kHalfWidth and over z from -kHalfDepth to kHalfDepth. Two walls cross it,
// each open at one end, so that the way from the keeper's gate in the south to the stall in the north winds round
// both.
constexpr float kHalfWidth = 7;
constexpr float kHalfDepth = 12;
constexpr float kWallHeight = 1.2f;
constexpr float kWallThickness = 0.4f;
constexpr float kFirstWallZ = -3;
// The first wall stops here, which leaves a gap 4.5 wide, from 2.5 to the east wall at 7. The
// second wall's start at -2.5 leaves the same width in the west.
constexpr float kFirstWallEnd = 2.5f;
constexpr float kSecondWallZ = 4;
constexpr float kSecondWallStart = -2.5f;
constexpr Vector3 kStallAt{0, 0, 10.2f};

/// From the middle of the stall's front to the keeper's place beside its line of customers.
constexpr Vector3 kBesideTheLine{-1.4f, 0, 0};

constexpr int kCrows = 8;
// The count is for the whole grove and isn't derived from its trees: another tree in Layout()
// leaves it at 12.
constexpr int kOranges = 12;
/// Between the round's end and its panel showing.
constexpr float kPauseBeforeEnd = 1.2f;

void AddSun(Scene& scene) {
    SceneObject& sunlight = scene.Add("Sun");
    sunlight.SetRotation(Math::Euler({50, -35, 0}));
    auto& sun = sunlight.Add<Sun>();
    sun.color = Mix(Theme::kSunlight, Theme::kCream, 0.6f);
    sun.ambient = kSky * 0.55f + Theme::kFadedInk * 0.1f;
    // Sets the alpha outright, whatever the scaling and the sum above have left in it.
    sun.ambient.a = 1;
    sun.intensity = 0.7f;
}

void BuildGround(SceneObject& grove) {
    SceneObject& land = grove.AddChild("Land");
    // The top of the Ground block lies at height 0 (its middle at -0.5, its height 1). The wide
    // land lies 0.02 lower, so that the two surfaces don't flicker through each other where they
    // overlap.
    land.SetLocalPosition({0, -0.02f, 0});
    Show(land, Colored(MeshShapes::Plane({80, 80}, 8), Mix(kSand, kLeaves, 0.25f)));

    grove.Add<NavMeshSource>();
    AddBlock(grove, "Ground", {0, -0.5f, 0}, {2 * kHalfWidth, 1, 2 * kHalfDepth}, Mix(kSand, kLeaves, 0.12f));
    // The side walls are centred on x = 7 and x = -7 and reach 0.2 beyond. One wall thickness
    // more, 14.4 in all, brings the end walls flush with their outer faces and closes the corners.
    const float wallLength = 2 * kHalfWidth + kWallThickness;
    AddWall(grove, {0, kWallHeight / 2, kHalfDepth}, {wallLength, kWallHeight, kWallThickness});
    AddWall(grove, {0, kWallHeight / 2, -kHalfDepth}, {wallLength, kWallHeight, kWallThickness});
    AddWall(grove, {kHalfWidth, kWallHeight / 2, 0}, {kWallThickness, kWallHeight, 2 * kHalfDepth});
    AddWall(grove, {-kHalfWidth, kWallHeight / 2, 0}, {kWallThickness, kWallHeight, 2 * kHalfDepth});
    // The first wall leaves its east end open, the second its west end.
    const float firstLength = kFirstWallEnd + kHalfWidth;
    // A block is placed by its middle, so the wall is worked back from its open end: its length is
    // 2.5 + 7 = 9.5 and its middle 2.5 - 4.75 = -2.25, which makes it run from -7 to 2.5.
    AddWall(grove, {kFirstWallEnd - firstLength / 2, kWallHeight / 2, kFirstWallZ},
            {firstLength, kWallHeight, kWallThickness});
    const float secondLength = kHalfWidth - kSecondWallStart;
    // Worked forward from the open end this time: the middle is -2.5 + 4.75 = 2.25, and the wall
    // runs from -2.5 to 7.
    AddWall(grove, {kSecondWallStart + secondLength / 2, kWallHeight / 2, kSecondWallZ},
            {secondLength, kWallHeight, kWallThickness});
    // The walls' open ends, which the way to the stall turns round.
    grove.AddChild("FirstWallEnd").SetPosition({kFirstWallEnd, 0, kFirstWallZ});
    grove.AddChild("SecondWallEnd").SetPosition({kSecondWallStart, 0, kSecondWallZ});
    // The path from the keeper's gate.
    AddBlock(grove, "Path", {0, 0.005f, -9}, {1.6f, 0.01f, 5}, Theme::kCream);
    // The trees are planted from the same list that Layout() gives to its other callers, so a
    // place read there has a tree standing on it.
    for (const Vector3& tree : Layout().trees) {
        AddOrangeTree(grove, tree);
    }
}

// The panel sits on the root and what it shows on a child, so switching the content off leaves the
// panel's own object active. The two counters go to the round, which writes their numbers in
// Show().
Kit::GamePlayPanel& AddPlayPanel(SceneObject& canvas, GroveRound& round) {
    SceneObject& root = AddGroup(canvas, "GamePlay");
    auto& panel = root.Add<Kit::GamePlayPanel>();
    SceneObject& content = AddGroup(root, "Content");
    panel.content = content;
    // What is left of the round, in the corners at the foot of the screen: clear of the inventory's counters at the
    // top and of the stick, which rests between them. The stick tells how to walk by itself.
    round.crowsText = AddCounter(content, "Crows", "sample/crow", Bottom(-330, 110, 280, 96));
    round.orangesText = AddCounter(content, "Oranges", "ui/icons/orange", Bottom(330, 110, 280, 96));
    Button& restart = AddIconButton(content, "Restart", "ui/icons/retry", TopLeft(100, -100, 130), Hue::Orange);
    restart.onClick.Add(restart, [] { Kit::LevelManager::RestartLevel(); });
    content.SetActive(false);
    return panel;
}

void AddLevelEnds(SceneObject& canvas, GroveRound& round) {
    // Both dialogs are built ahead and hidden, and the round keeps their content so that End()
    // merely has to switch one on. Neither has a close button: the way on is the button inside.
    const Dialog won = AddDialog(canvas, "Sample/Grove/Won", {820, 640}, {.hasClose = false});
    AddImage(won.panel, "ui/icons/trophy", Top(0, -200, 160));
    AddLabel(won.panel, "Sample/Grove/Safe", Middle(0, -30, 680, 100));
    Button& next = AddButton(won.panel, "Next", "Sample/Levels/Next", Bottom(0, 150, 480, 150));
    next.onClick.Add(next, [] { Kit::LevelManager::NextLevel(); });
    won.content.SetActive(false);
    round.won = won.content;

    const Dialog lost = AddDialog(canvas, "Sample/Grove/Lost", {820, 640}, {.hasClose = false});
    AddImage(lost.panel, "sample/crow", Top(0, -200, 160));
    AddLabel(lost.panel, "Sample/Grove/Taken", Middle(0, -30, 680, 100));
    Button& again = AddButton(lost.panel, "Again", "Sample/Grove/Again", Bottom(0, 150, 480, 150), Hue::Orange);
    again.onClick.Add(again, [] { Kit::LevelManager::RestartLevel(); });
    lost.content.SetActive(false);
    round.lost = lost.content;
}

}  // namespace

const GroveLayout& Layout() {
    // Built at the first call and kept from then on, so the reference that callers get stays good
    // for the rest of the run.
    static const GroveLayout layout{
        .keeperStart = {0, 0, -10},
        .trees = {{-4.5f, 0, -8}, {-2.2f, 0, -5.6f}, {-4.2f, 0, 0.6f}, {3.6f, 0, 1.2f}, {4.6f, 0, 7.4f}, {-5, 0, 8.2f}},
        .crowGates = {{-6, 0, 11}, {6, 0, 11}, {-6.2f, 0, -1.2f}, {6.2f, 0, 2.6f}},
        .stallFront = kStallAt + Vector3{0, 0, -1.8f},
        .hillsideAt = {5, 0, -8.5f},
    };
    return layout;
}

bool GroveRound::IsPlaying() const {
    // A round without a game state counts as not playing, which also spares the callers a null
    // check of their own.
    return gameState && gameState->GameState() == GameStateEnum::playing;
}

void GroveRound::CrowFell() {
    // Falls before the start or after the end don't count. The second test keeps the count from
    // going below zero, and it also means that a round that starts with no crows can't be won.
    if (!IsPlaying() || crows <= 0) {
        return;
    }
    --crows;
    Show();
    // The ring shows the share of crows that have fallen: with 8 at the start and 5 left it is
    // filled to 3 / 8 = 0.375. The test of crowsAtStart_ keeps the division from being by zero.
    if (Kit::LevelProgress_Circle::instance && crowsAtStart_ > 0) {
        Kit::LevelProgress_Circle::instance->Fill_Change(static_cast<float>(crowsAtStart_ - crows) /
                                                         static_cast<float>(crowsAtStart_));
    }
    if (crows == 0) {
        End(true);
    }
}

// Works as CrowFell() does but leaves the progress ring alone, which follows the crows and not the
// oranges.
void GroveRound::OrangeStolen() {
    if (!IsPlaying() || oranges <= 0) {
        return;
    }
    --oranges;
    Show();
    if (oranges == 0) {
        End(false);
    }
}

void GroveRound::HandleStarted() {
    // Taken here because BuildGrove sets the count after it has added the component. Whoever sets
    // crows must do so before the round starts, or the ring's shares will be wrong.
    crowsAtStart_ = crows;
    Show();
    if (Kit::LevelProgress_Circle::instance) {
        Kit::LevelProgress_Circle::instance->RefreshAll(Kit::LevelNumber::Value());
    }
}

void GroveRound::Show() {
    if (crowsText) {
        crowsText->SetText(std::to_string(crows));
    }
    if (orangesText) {
        orangesText->SetText(std::to_string(oranges));
    }
}

void GroveRound::End(bool isWon) {
    // Used without a null check, since both callers have passed IsPlaying(). The state changes at
    // once and the dialog comes 1.2 seconds later, so a crow or an orange lost in between no
    // longer counts.
    gameState->SetGameState(isWon ? GameStateEnum::win : GameStateEnum::lose);
    // The dialog is chosen now and its reference copied into the callback. Whether there is one at
    // all is checked when the pause is over.
    RunAfter(kPauseBeforeEnd, [shown = isWon ? won : lost] {
        if (shown) {
            shown->SetActive(true);
        }
    });
}

void BuildGrove(Scene& scene) {
    // Set before BuildGround adds the NavMeshSource, so that paths made from it keep the
    // gardener's width away from the walls.
    NavMesh::Settings().agentRadius = kGardenerRadius;
    SceneObject& managers = SampleLevels::AddKitManagers(scene);
    AddSun(scene);

    auto& gameState = scene.Add("GameState").Add<GameStateManager>();
    // The round waits behind the start panel: until the start event below sets the state to
    // playing, CrowFell() and OrangeStolen() do nothing.
    gameState.startState = GameStateEnum::notPlaying;
    auto& round = scene.Add("Round").Add<GroveRound>();
    round.gameState = gameState;
    round.crows = kCrows;
    round.oranges = kOranges;
    SampleLevels::SampleGameStart().RegisterListener(
        gameState, [state = Ref<GameStateManager>(gameState)] { state->SetGameState(GameStateEnum::playing); });

    SceneObject& grove = scene.Add("Grove");
    BuildGround(grove);
    SampleStall::AddStall(grove, kStallAt, SampleInventory::Wallet());

    // The guide line leads beside the stall's customers, who stand in line before the counter.
    SceneObject& stallFront = grove.AddChild("StallFront");
    // Comes to (-1.4, 0, 8.4): the stall at z = 10.2, less 1.8 for its front, then 1.4 to the
    // west.
    stallFront.SetPosition(Layout().stallFront + kBesideTheLine);
    SceneObject& actors = scene.Add("Actors");
    const GroveKeeper::KeeperSide keeperSide =
        GroveKeeper::BuildKeeperSide(scene, grove, actors, stallFront, gameState);

    SceneObject& screen = SampleLevels::AddAdaptingCanvas(scene, "LevelScreen", CanvasOrder::kHud).Object();
    AddPlayPanel(screen, round);
    SampleSounds::AddAudio(scene, keeperSide.camera->Object());
    SampleSounds::AddMuteButton(screen, TopLeft(100, -280, 130));
    SampleInventory::AddInventoryHud(screen, SampleInventory::AddInventory(managers));
    // The fight gets the round as well as the keeper, so it must come after BuildKeeperSide.
    AddFight(scene, grove, actors, *keeperSide.keeper, round, screen, keeperSide.camera->Object());
    SampleLevels::AddProgressCircle(scene);
    AddLevelEnds(SampleLevels::AddAdaptingCanvas(scene, "LevelEnd", CanvasOrder::kMenu).Object(), round);
    // Ten above the canvas of the level's end, so the start panel lies over it if both are
    // showing.
    SampleLevels::AddStartPanel(SampleLevels::AddAdaptingCanvas(scene, "StartScreen", CanvasOrder::kMenu + 10).Object(),
                                "Sample/Grove/Title", "Sample/Grove/Welcome");
    SampleLevels::AddSettings(
        SampleLevels::AddAdaptingCanvas(scene, "SettingsScreen", CanvasOrder::kOverMenu).Object());
}

}  // namespace SampleGrove
