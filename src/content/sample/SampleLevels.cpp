#include "content/sample/SampleLevels.hpp"

#include "content/sample/OrchardParts.hpp"
#include "content/sample/SampleFlights.hpp"
#include "content/sample/SampleGrove.hpp"
#include "content/sample/SampleInventory.hpp"
#include "content/sample/SampleOffline.hpp"
#include "content/sample/SampleProps.hpp"
#include "content/sample/SampleSounds.hpp"
#include "content/sample/SampleStall.hpp"
#include "content/theme/Theme.hpp"
#include "content/theme/Widgets.hpp"
#include "kit/audio/HyperAudioEvent.hpp"
#include "kit/events/GameEventsManager.hpp"
#include "kit/events/GameStartEvent.hpp"
#include "kit/inventory/Inventory.hpp"
#include "kit/levels/LevelManager.hpp"
#include "kit/levels/LevelProgress_Circle.hpp"
#include "kit/levels/Loading.hpp"
#include "kit/levels/Setting.hpp"
#include "kit/panels/Panels.hpp"
#include "kit/resources/GameResourceManager.hpp"
#include "kit/resources/LevelNumber.hpp"
#include "kit/screen/AspectRatioCameraSizeManager.hpp"
#include "kit/screen/AspectRatioCanvasScalerManager.hpp"
#include "kit/tools/GlowLine.hpp"
#include "kit/tools/OnScreenFollower.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "platform/core/Failures.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/MeshShapes.hpp"
#include "platform/render/Sun.hpp"
#include "platform/scene/Scenes.hpp"

#include <cmath>
#include <numbers>

using namespace Widgets;
using SampleScenes::At;
using SampleScenes::kLeaves;
using SampleScenes::kOrange;
using SampleScenes::kSand;
using SampleScenes::kSky;
using SampleScenes::kTiles;
using SampleScenes::Mix;
using SampleScenes::Show;

namespace SampleLevels {

namespace {

// The sample is laid out for a portrait screen of 9:16, and keeps its picture whole on one as wide as 3:4.
constexpr float kDesignRatio = 9.0f / 16.0f;
constexpr float kWidestRatio = 3.0f / 4.0f;

// The plot: a tree whose crown is a ball of kCrownRadius at kCrownHeight, seen from the south by an orthographic
// camera kViewHalfHeight high.
constexpr float kCrownRadius = 1.25f;
constexpr float kCrownHeight = 2.5f;
constexpr float kOrangeRadius = 0.2f;
constexpr float kViewHalfHeight = 4.8f;
constexpr Vector3 kCameraAt{0, 9.2f, -18.75f};
constexpr Vector3 kLookAt{0, 2.1f, 0};
// The garden runs from the camera's side to a wall behind the tree.
constexpr float kGardenWidth = 18;
constexpr float kGardenDepth = 20;
constexpr float kWallZ = 4.2f;
constexpr float kWallHeight = 2.4f;
constexpr float kDropSeconds = 0.45f;
/// Between the last orange landing and the level's end showing.
constexpr float kPauseBeforeEnd = 0.8f;

/// Each level's own: how many oranges its tree bears and the colour of its ground.
struct LevelLook {
    int oranges;
    Color ground;
    /// Small trees by the wall, where the grid spawner plants none.
    std::vector<Vector3> backTrees;
};
const std::array<LevelLook, kLevels.size()> kLooks{{
    {3, kSand, {{-2.1f, 0, 3.1f}, {2.2f, 0, 3.3f}}},
    {5, Mix(kSand, kLeaves, 0.3f), {}},
    {7, Mix(kSand, Theme::kTurquoise, 0.3f), {{-2.1f, 0, 3.1f}, {2.2f, 0, 3.3f}}},
}};

/// Nothing else opens the start panel: this does, as the scene starts.
class OpenOnStart final : public Component {
public:
    Ref<Kit::GameUIPanel> panel;

private:
    void HandleStarted() override {
        if (panel) {
            panel->Show();
        }
    }
};

/// Starts the loading bar's creep after the load, which the loading guide offers but does not start by itself.
class LoadingStarter final : public Component {
public:
    Ref<Kit::Loading> loading;

private:
    void HandleStarted() override {
        if (loading) {
            loading->StartRoutine(loading->LoadScene());
        }
    }
};

/// A level's play: each tap on the tree drops its next orange and moves the progress circle on, and once the last has
/// fallen the level's end opens.
class OrangeHarvest final : public Component {
public:
    /// Each plays "Drop".
    std::vector<Ref<ClipPlayer>> oranges;
    /// Shown when every orange is down.
    Ref<SceneObject> finished;
    int picked = 0;

    void Pick() {
        if (picked >= static_cast<int>(oranges.size())) {
            return;
        }
        oranges[picked]->Play("Drop");
        SampleSounds::PickSound().PlayClip();
        ++picked;
        if (Kit::LevelProgress_Circle::instance) {
            Kit::LevelProgress_Circle::instance->Fill_Change(static_cast<float>(picked) /
                                                             static_cast<float>(oranges.size()));
        }
        if (picked == static_cast<int>(oranges.size())) {
            RunAfter(kDropSeconds + kPauseBeforeEnd, [end = finished] {
                if (end) {
                    end->SetActive(true);
                }
            });
        }
    }

private:
    void HandleStarted() override {
        if (Kit::LevelProgress_Circle::instance) {
            Kit::LevelProgress_Circle::instance->RefreshAll(Kit::LevelNumber::Value());
        }
    }
};

void AddSun(Scene& scene) {
    SceneObject& sunlight = scene.Add("Sun");
    sunlight.SetRotation(Math::Euler({50, -35, 0}));
    auto& sun = sunlight.Add<Sun>();
    sun.color = Mix(Theme::kSunlight, Theme::kCream, 0.6f);
    sun.ambient = kSky * 0.55f + Theme::kFadedInk * 0.1f;
    sun.ambient.a = 1;
    sun.intensity = 0.7f;
}

/// On the front of the crown, facing the camera, evenly spaced round it.
Vector3 OrangeSpot(int index, int count) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(index) / static_cast<float>(count) + 0.4f;
    const Vector3 outwards = glm::normalize(Vector3(0.8f * std::cos(angle), 0.6f * std::sin(angle), -0.75f));
    return Vector3(0, kCrownHeight, 0) + outwards * (kCrownRadius + 0.4f * kOrangeRadius);
}

Mesh TreeMesh(float scale) {
    Mesh wood;
    wood.Append(MeshShapes::Cylinder(0.24f * scale, 2 * scale, 10), Theme::kInk, At({0, scale, 0}));
    wood.Append(MeshShapes::Sphere(kCrownRadius * scale, 14), kLeaves, At({0, kCrownHeight * scale, 0}));
    return wood;
}

/// The plot's walls and beds, behind and round the tree.
void AddGarden(SceneObject& plot, const LevelLook& look) {
    SceneObject& land = plot.AddChild("Land");
    Mesh ground;
    ground.Append(MeshShapes::Plane({kGardenWidth, kGardenDepth}, 8), look.ground,
                  At({0, 0, kWallZ - kGardenDepth / 2}));
    ground.Append(MeshShapes::Box({1.6f, 0.02f, 14}), Theme::kCream, At({0, 0.01f, -7.5f}));
    ground.Append(MeshShapes::Cylinder(2.1f, 0.06f, 20), kTiles, At({}));
    ground.Append(MeshShapes::Cylinder(1.7f, 0.07f, 20), Mix(look.ground, kLeaves, 0.5f), At({}));
    Show(land, std::move(ground));

    SceneObject& wall = plot.AddChild("Wall");
    const Color plaster = Mix(Theme::kCream, Theme::kSunlight, 0.5f);
    Mesh tiles;
    tiles.Append(MeshShapes::Box({kGardenWidth, kWallHeight, 0.5f}), plaster, At({0, kWallHeight / 2, kWallZ}));
    tiles.Append(MeshShapes::Box({kGardenWidth, 0.5f, 0.54f}), kTiles, At({0, 0.25f, kWallZ}));
    tiles.Append(MeshShapes::Box({kGardenWidth + 0.2f, 0.18f, 0.66f}), Mix(Theme::kGold, Theme::kCream, 0.6f),
                 At({0, kWallHeight, kWallZ}));
    for (float x = -3.6f; x <= 3.7f; x += 1.8f) {
        // Tiled arches along it, each with a gold keystone.
        tiles.Append(MeshShapes::Box({1.1f, 1.3f, 0.56f}), Theme::kCobalt, At({x, 1.15f, kWallZ}));
        tiles.Append(MeshShapes::Box({0.8f, 1.0f, 0.58f}), kTiles, At({x, 1.1f, kWallZ}));
        tiles.Append(MeshShapes::Box({0.22f, 0.22f, 0.6f}), Theme::kGold, At({x, 1.86f, kWallZ}));
    }
    Show(wall, std::move(tiles));

    for (const Vector3& foot : look.backTrees) {
        SceneObject& tree = plot.AddChild("BackTree");
        tree.SetLocalPosition(foot);
        Show(tree, TreeMesh(0.5f));
    }
}

/// The ground, the tree and its oranges.
SceneObject& AddPlot(Scene& scene, const LevelLook& look, OrangeHarvest& harvest) {
    SceneObject& plot = scene.Add("Plot");
    AddGarden(plot, look);
    SceneObject& tree = plot.AddChild("OrangeTree");
    Show(tree, TreeMesh(1));
    for (int i = 0; i < look.oranges; ++i) {
        SceneObject& orange = tree.AddChild("Orange");
        const Vector3 spot = OrangeSpot(i, look.oranges);
        orange.SetLocalPosition(spot);
        Mesh fruit;
        fruit.Append(MeshShapes::Sphere(kOrangeRadius, 8), kOrange);
        fruit.Append(MeshShapes::Sphere(0.06f, 4), kLeaves, At({0, kOrangeRadius, 0}));
        Show(orange, std::move(fruit));
        // Down to the ground, a little nearer the camera.
        const Vector3 fall{0, kOrangeRadius - spot.y, -0.5f};
        harvest.oranges.push_back(
            orange.Add<ClipPlayer>(Clip("Drop").MoveBy3D({{0, Vector3(0)}, {kDropSeconds, fall, Ease::In}})));
    }
    return plot;
}

/// Behind the wall, as large as the view is: the camera's adapter scales it with the view.
SceneObject& AddSky(Scene& scene) {
    SceneObject& sky = scene.Add("Sky");
    sky.SetPosition({0, 6, kWallZ + 6});
    Mesh backdrop;
    backdrop.Append(MeshShapes::Box({3 * kGardenWidth, 40, 0.1f}), kSky, At({0, 14, 0}));
    Show(sky, std::move(backdrop));
    return sky;
}

// What each level holds besides its tree, in front of it and behind it. Each is scaled down a little from the orchard's
// size, so that it leaves the tree in view and fits beside the others on the narrowest screen.
constexpr float kThingsScale = 0.55f;
constexpr float kStallYaw = 40;
constexpr Vector3 kGreetingOffset{-1.2f, 1.7f, 0};

/// The first level: the stall, its keeper and its line of customers, with a butterfly and a greeting over the keeper.
void AddMarket(SceneObject& things, SceneObject& hud) {
    SceneObject& stall = SampleStall::AddStall(things, {3.0f, 0, -2.4f}, SampleInventory::Wallet());
    // Turned so that its line runs across the view, where each customer shows beside the next.
    stall.SetLocalRotation(Math::AngleAxis(kStallYaw, Math::kUp));
    SceneObject* keeper = stall.FindChild("Keeper");
    if (!keeper) {
        Fail("{} has no Keeper", stall.Path());
    }
    SampleProps::AddButterfly(*keeper);
    // Held in from the screen's edge, over the stall's roof.
    SampleProps::AddSpeechBubble(hud, *keeper).worldOffset = kGreetingOffset;
}

/// The second: rows of young trees behind, a pile of crates and coins flying from a basket to a chest.
void AddStore(SceneObject& things) {
    SampleProps::AddTreeRows(things, {-4.6f, 0, 1.7f}, {4.6f, 0, 3.6f}, {5, 1, 2});
    SampleFlights::AddCratePile(things, {-3.2f, 0, -2.4f}, 6);
    SampleFlights::AddCoinFountain(things, {1.6f, 0, -3.6f}, {3.6f, 0, -2.2f});
}

/// The third: a gleaming chest, a water wheel, a pinwheel in the wind, the pool and a lantern.
void AddWaterside(SceneObject& things) {
    Kit::GlowLine& chest = SampleProps::AddGleamingChest(things, {-3.0f, 0, -3.0f}, 20);
    SampleProps::AddButterfly(chest.Object());
    // Turned to show its face to the camera.
    SampleProps::AddWaterWheel(things, {3.1f, 0, -0.6f}, 90);
    SampleProps::AddPinwheel(things, {-3.8f, 0, 0.6f}, {1, 0, -1});
    SampleSounds::AddFountain(things, {0.9f, 0, -2.0f});
    SampleSounds::AddLantern(things, {-0.8f, 0, -2.4f});
}

void AddLevelThings(SceneObject& plot, int level, SceneObject& hud) {
    SceneObject& things = plot.AddChild("Things");
    things.SetLocalScale(kThingsScale);
    switch (level % static_cast<int>(kLevels.size())) {
        case 0:
            AddMarket(things, hud);
            break;
        case 1:
            AddStore(things);
            break;
        default:
            AddWaterside(things);
            break;
    }
}

/// The kit's audio, heard by the camera, and the button that mutes it under the play's restart button.
void SampleAudio(Scene& scene, SceneObject& ears, SceneObject& hud) {
    SampleSounds::AddAudio(scene, ears);
    SampleSounds::AddMuteButton(hud, TopLeft(100, -280, 130));
}

void AddLevelEnd(SceneObject& canvas, OrangeHarvest& harvest) {
    const Dialog dialog = AddDialog(canvas, "Sample/Levels/Done", {820, 640}, {.hasClose = false});
    AddImage(dialog.panel, "ui/icons/orange", Top(0, -200, 160));
    AddLabel(dialog.panel, "Sample/Levels/AllPicked", Middle(0, -30, 680, 100));
    Button& next = AddButton(dialog.panel, "Next", "Sample/Levels/Next", Bottom(0, 150, 480, 150));
    next.onClick.Add(next, [] { Kit::LevelManager::NextLevel(); });
    dialog.content.SetActive(false);
    harvest.finished = dialog.content;
}

}  // namespace

void Register() {
    Scenes::Register(kLoading, BuildLoading);
    for (std::size_t level = 0; level < kLevels.size(); ++level) {
        Scenes::Register(kLevels[level], [level](Scene& scene) { BuildLevel(scene, static_cast<int>(level)); });
    }
    Scenes::Register(SampleGrove::kGrove, SampleGrove::BuildGrove);
}

bool IsSample(std::string_view sceneName) {
    return sceneName == kLoading || std::ranges::find(kCycle, sceneName) != kCycle.end();
}

Kit::LevelNumber& SampleLevelNumber() {
    return Assets::Define<Kit::LevelNumber>("SampleLevelNumber",
                                            [](Kit::LevelNumber& number) { number.defaultValue = 1; });
}

Kit::GameStartEvent& SampleGameStart() {
    return Assets::Define<Kit::GameStartEvent>("SampleGameStart");
}

SceneObject& AddKitManagers(Scene& scene) {
    SceneObject& managers = scene.Add("KitManagers");
    managers.Add<Kit::GameEventsManager>().gameStartEvent = SampleGameStart();
    managers.Add<Kit::GameResourceManager>().levelNumber = SampleLevelNumber();
    managers.Add<Kit::LevelManager>().allScenes.assign(kCycle.begin(), kCycle.end());
    return managers;
}

Canvas& AddAdaptingCanvas(Scene& scene, std::string_view name, int order) {
    Canvas& canvas = AddScreenCanvas(scene, std::string(name), order);
    auto& adapter = canvas.Object().Add<Kit::AspectRatioCanvasScalerManager>();
    adapter.matchWidthThreshold = kDesignRatio;
    adapter.matchHeightThreshold = kWidestRatio;
    return canvas;
}

void AdaptCamera(Camera& camera, SceneObject* background) {
    auto& adapter = camera.Object().Add<Kit::AspectRatioCameraSizeManager>();
    adapter.thresholdAspectRatio = kDesignRatio;
    if (background) {
        adapter.backgroundScaler = *background;
    }
}

void BuildLoading(Scene& scene) {
    Camera& camera = AttachMainCamera(scene.Add("Camera"), Theme::kScreenSize.y / 2);
    AdaptCamera(camera, nullptr);
    SceneObject& screen = AddAdaptingCanvas(scene, "LoadingScreen", CanvasOrder::kLoading).Object();
    AddTilework(screen);
    SceneObject& title = AddImage(screen, "ui/icons/orange", Middle(0, 260, 320)).Object();
    Bob(title);
    AddRibbon(screen, "Sample/Levels/Title", Middle(0, 0, 760, 168), Hue::Orange);
    AddLabel(screen, "Sample/Levels/Loading", Bottom(0, 420, 800, 80), TextStyles::kLight);

    AddKitManagers(scene);
    auto& loading = scene.Add("Loading").Add<Kit::Loading>();
    loading.loadingBar = AddProgressBar(screen, "LoadingBar", Bottom(0, 320, 760, 64), Hue::Orange);
    // It would load the level at once as it starts: the starter loads it with the bar instead.
    loading.SetEnabled(false);
    loading.Object().Add<LoadingStarter>().loading = loading;
}

void BuildLevel(Scene& scene, int level) {
    const LevelLook& look = kLooks[static_cast<std::size_t>(level) % kLooks.size()];
    SceneObject& managers = AddKitManagers(scene);
    AddSun(scene);
    auto& harvest = scene.Add("Harvest").Add<OrangeHarvest>();
    SceneObject& plot = AddPlot(scene, look, harvest);

    SceneObject& cameraObject = scene.Add("Camera");
    Camera& camera = AttachMainCamera(cameraObject, kViewHalfHeight);
    camera.background = kSky;
    cameraObject.SetPosition(kCameraAt);
    cameraObject.SetRotation(Math::LookRotation(kLookAt - kCameraAt));
    AdaptCamera(camera, &AddSky(scene));

    SceneObject& screen = AddAdaptingCanvas(scene, "LevelScreen", CanvasOrder::kHud).Object();
    Kit::GamePlayPanel& play = AddGamePlayPanel(screen, look.oranges);
    AddTapArea(*play.content, "Tree", Middle(0, -40, 900, 1000)).onClick.Add(harvest, &OrangeHarvest::Pick);
    AddLevelThings(plot, level, screen);
    SampleAudio(scene, cameraObject, screen);
    TamskAssets::Inventory::Inventory& inventory = SampleInventory::AddInventory(managers);
    SampleInventory::AddInventoryHud(screen, inventory);
    // Over the progress circle, which has a canvas of its own above the play's.
    SampleStall::AddStallPanels(AddAdaptingCanvas(scene, "StallScreen", CanvasOrder::kMenu - 10).Object(),
                                SampleInventory::Wallet());
    AddProgressCircle(scene);
    AddLevelEnd(AddAdaptingCanvas(scene, "LevelEnd", CanvasOrder::kMenu).Object(), harvest);
    // Over the play, and opened as the scene starts.
    AddStartPanel(AddAdaptingCanvas(scene, "StartScreen", CanvasOrder::kMenu + 10).Object());
    // Within reach on the start panel too.
    AddSettings(AddAdaptingCanvas(scene, "SettingsScreen", CanvasOrder::kOverMenu).Object());
    // Over everything, as it opens with the start panel on the first level of a run.
    SceneObject& reward = AddAdaptingCanvas(scene, "RewardScreen", CanvasOrder::kOverMenu + 10).Object();
    SampleOffline::AddOfflineRewardPanel(reward, SampleInventory::Wallet());
    SampleOffline::AddOfflineRewardReminder(managers, SampleInventory::Wallet());
}

Kit::StartPanel& AddStartPanel(SceneObject& canvas, std::string_view title, std::string_view welcome) {
    const Dialog dialog = AddDialog(canvas, title, {820, 760}, {.hasClose = false});
    auto& panel = canvas.Add<Kit::StartPanel>();
    panel.content = dialog.content;
    AddImage(dialog.panel, "ui/icons/orange", Top(0, -260, 220));
    AddLabel(dialog.panel, welcome, Middle(0, -50, 680, 110));
    Button& start = AddButton(dialog.panel, "Start", "Sample/Levels/Start", Bottom(0, 150, 480, 150));
    start.onClick.Add(panel, &Kit::StartPanel::TapToStart);
    Breathe(FaceOf(start).Object());
    dialog.content.SetActive(false);
    canvas.Add<OpenOnStart>().panel = panel;
    return panel;
}

Kit::GamePlayPanel& AddGamePlayPanel(SceneObject& canvas, int orangesToPick) {
    SceneObject& root = AddGroup(canvas, "GamePlay");
    auto& panel = root.Add<Kit::GamePlayPanel>();
    SceneObject& content = AddGroup(root, "Content");
    panel.content = content;
    // Below the column of counters, which would otherwise meet a long goal.
    Text& goal = AddLabel(content, "Sample/Levels/Goal", Top(0, -530, 760, 90), TextStyles::kLight);
    ParametersOf(goal).Set("COUNT", orangesToPick);
    AddLabel(content, "Sample/Levels/Hint", Bottom(0, 260, 800, 80), TextStyles::kLight.Sized(40));
    Button& restart = AddIconButton(content, "Restart", "ui/icons/retry", TopLeft(100, -100, 130), Hue::Orange);
    restart.onClick.Add(restart, [] { Kit::LevelManager::RestartLevel(); });
    content.SetActive(false);
    return panel;
}

Kit::Setting& AddSettings(SceneObject& canvas) {
    SceneObject& root = AddGroup(canvas, "Settings", TopRight(-100, -100, 130));
    auto& setting = root.Add<Kit::Setting>();
    Button& gear = AddIconButton(root, "Gear", "ui/icons/settings", Fill(), Hue::Blue);
    gear.onClick.Add(setting, &Kit::Setting::OnGearClick);

    SceneObject& menu = AddImage(root, "ui/panel-blue", Bottom(0, -215, 210, 400)).Object();
    menu.SetName("Menu");
    Button& sound = AddIconButton(menu, "SoundSwitch", "ui/icons/sound", Top(0, -100, 130), Hue::Green);
    sound.onClick.Add(setting, &Kit::Setting::OnSoundClick);
    Button& vibration = AddIconButton(menu, "VibrationSwitch", "ui/icons/vibration", Top(0, -260, 130), Hue::Green);
    vibration.onClick.Add(setting, &Kit::Setting::OnVibrateClick);
    menu.SetActive(false);

    setting.soundIcon = IconOf(sound);
    setting.vibrationIcon = IconOf(vibration);
    setting.soundOn = Sprite::Named("ui/icons/sound");
    setting.soundOff = Sprite::Named("ui/icons/sound_off");
    setting.vibrateOn = Sprite::Named("ui/icons/vibration");
    setting.vibrateOff = Sprite::Named("ui/icons/vibration_off");
    constexpr float kUnfold = 0.25f;
    auto& anim = root.Add<ClipPlayer>();
    anim.Add(Clip(Kit::Setting::kOpenClip)
                 .On(menu)
                 .Active({{0, true}})
                 .ScaleY(Keys::Ramp(0, 1, kUnfold, Ease::OutBack))
                 .Alpha(Keys::Ramp(0, 1, kUnfold)));
    anim.Add(Clip(Kit::Setting::kCloseClip)
                 .On(menu)
                 .ScaleY(Keys::Ramp(1, 0, kUnfold, Ease::In))
                 .Alpha(Keys::Ramp(1, 0, kUnfold))
                 .Active({{0, true}, {kUnfold, false}}));
    anim.unscaledTime = true;
    setting.anim = anim;
    return setting;
}

Kit::LevelProgress_Circle& AddProgressCircle(Scene& scene) {
    SceneObject& root = AttachScreenCanvas(scene.Add("LevelProgress"), CanvasOrder::kHud + 10).Object();
    auto& circle = root.Add<Kit::LevelProgress_Circle>();
    SceneObject& ring = AddGroup(root, "Circle", Top(0, -190, 220));
    AddImage(ring, "ui/circle", Fill(), Theme::kNight.WithAlpha(0.55f));
    AddImage(ring, "ui/ring", Fill(), Theme::kCream.WithAlpha(0.5f));
    Image& fill = AddImage(ring, "ui/ring", Fill(), Theme::kGold);
    fill.fillDirection = FillDirection::Clockwise;
    fill.fillAmount = 0;
    circle.fillImage = fill;
    circle.num1_text = AddText(ring, "ThisLevel", "1", Fill(), TextStyles::kTitle);
    circle.num2_text = AddBadge(ring, "2", BottomRight(-10, 10, 86), Hue::Green);
    return circle;
}

}  // namespace SampleLevels
