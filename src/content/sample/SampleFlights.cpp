/*
 * Flies coins from a basket to a chest and drops crates one by one into a grid. CoinShower and
 * CratePiler each run a routine that waits and then launches one object. The splasher moves the
 * crates and scales the chest, while coins come from two templates with flight settings of their
 * own. The Add functions at the end build the objects and fill in the references, without which
 * the launching methods return early or skip a kind of coin.
 */
#include "content/sample/SampleFlights.hpp"

#include "content/sample/OrchardParts.hpp"
#include "content/theme/Theme.hpp"
#include "kit/splash/FlyingObject.hpp"
#include "kit/splash/SplashLerpers.hpp"
#include "kit/splash/SplashManager.hpp"
#include "kit/splash/Splasher.hpp"
#include "kit/stacking/StackLayout.hpp"
#include "platform/render/MeshShapes.hpp"
#include "platform/scene/Templates.hpp"

#include <array>

namespace SampleFlights {

namespace {

using namespace TamskAssets::Splash;
using TamskAssets::Stacking::StackLayout_Grid3D;
using TamskAssets::Stacking::StackPose;

using SampleScenes::At;
using SampleScenes::kOrange;
using SampleScenes::kWood;
using SampleScenes::Mix;
using SampleScenes::Show;

const Color kCoinRim = Mix(Theme::kGold, Theme::kInk, 0.25f);

constexpr float kCrateSide = 0.5f;
constexpr float kCrateGap = 0.04f;
// An absolute scale, not a factor on the current one, so swells in quick succession do not add up.
constexpr float kChestSwell = 1.2f;
constexpr float kChestSwellSeconds = 0.12f;

/// Stood on its edge, so that its face shows as it flies.
Mesh CoinMesh() {
    const Quaternion upright = Math::AngleAxis(90, Math::kRight);
    Mesh coin;
    coin.Append(MeshShapes::Cylinder(0.16f, 0.04f, 12), kCoinRim, At({}, upright));
    // Smaller but thicker than the rim, it stands out by 0.005 on either face and is not lost in
    // it.
    coin.Append(MeshShapes::Cylinder(0.12f, 0.05f, 12), Theme::kGold, At({}, upright));
    return coin;
}

// Has the look of AddCrate's crate but no collider or body, since the piled crates are moved by
// the splasher and not by physics.
Mesh CrateMesh() {
    Mesh crate;
    crate.Append(MeshShapes::Box(Vector3(kCrateSide)), kWood);
    crate.Append(MeshShapes::Box({kCrateSide * 1.02f, kCrateSide * 0.18f, kCrateSide * 1.02f}), Theme::kGold);
    return crate;
}

/// Pops out, keeps its size, and shrinks into the chest.
AnimationCurve CoinPop() {
    return AnimationCurve::Polyline({{0, 0.4f}, {0.2f, 1.1f}, {0.8f, 1}, {1, 0.5f}});
}

Kit::SplashSolo& ArcCoinTemplate() {
    return DefineTemplate<Kit::SplashSolo>("SampleArcCoin", [](SceneObject& root) {
        Show(root, CoinMesh());
        auto& solo = root.Add<Kit::SplashSolo>();
        solo.durationRange = {0.7f, 1};
        solo.heightRange = {2.5f, 3.5f};
        solo.crossAmount = 0.8f;
        solo.scaleCurve = CoinPop();
    });
}

Kit::FlyingObject& BumpCoinTemplate() {
    return DefineTemplate<Kit::FlyingObject>("SampleBumpCoin", [](SceneObject& root) {
        Show(root, CoinMesh());
        auto& coin = root.Add<Kit::FlyingObject>();
        coin.initialPoolSize = 4;
        coin.duration = 0.8f;
        coin.flyCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
        coin.scaleCurve = CoinPop();
        // Zero at both ends, so the coin leaves exactly from the spout and lands exactly in the
        // slot; halfway it is 1.6 off the straight path.
        coin.heightCurve = AnimationCurve::Smooth({{0, 0}, {0.5f, 1}, {1, 0}});
        coin.heightMultiplier = 1.6f;
        coin.heightOffsetAngleRange = {-35, 35};
    });
}

SceneObject& AddBasket(SceneObject& parent, Vector3 at) {
    SceneObject& basket = parent.AddChild("OrangeBasket");
    basket.SetLocalPosition(at);
    Mesh mesh;
    mesh.Append(MeshShapes::Cylinder(0.42f, 0.4f, 10), kWood, At({0, 0.2f, 0}));
    mesh.Append(MeshShapes::Cylinder(0.45f, 0.06f, 10), Mix(kWood, Theme::kGold, 0.4f), At({0, 0.4f, 0}));
    constexpr std::array<Vector3, 4> kOranges{
        {{0.15f, 0.45f, 0.1f}, {-0.16f, 0.47f, 0.05f}, {0, 0.5f, -0.15f}, {0.02f, 0.6f, 0.02f}}};
    for (const Vector3& orange : kOranges) {
        mesh.Append(MeshShapes::Sphere(0.14f, 6), kOrange, At(orange));
    }
    Show(basket, std::move(mesh));
    // Just above the topmost orange, which reaches 0.6 + 0.14 = 0.74. AddCoinFountain finds this
    // child by its name.
    basket.AddChild("Spout").SetLocalPosition({0, 0.75f, 0});
    return basket;
}

SplashedThing& AddChest(SceneObject& parent, Vector3 at) {
    SceneObject& chest = parent.AddChild("CoinChest");
    chest.SetLocalPosition(at);
    Mesh mesh;
    mesh.Append(MeshShapes::Box({0.8f, 0.5f, 0.55f}), Theme::kCobalt, At({0, 0.25f, 0}));
    mesh.Append(MeshShapes::Box({0.84f, 0.08f, 0.59f}), Theme::kGold, At({0, 0.5f, 0}));
    mesh.Append(MeshShapes::Box({0.12f, 0.16f, 0.04f}), Theme::kGold, At({0, 0.36f, -0.29f}));
    Show(chest, std::move(mesh));
    // Just above the gold band, whose top is at 0.54. As a child of the chest it moves with the
    // swell.
    chest.AddChild("Slot").SetLocalPosition({0, 0.55f, 0});
    return chest.Add<SplashedThing>();
}

}  // namespace

Routine CoinShower::Shower() {
    for (;;) {
        // Waits before the first coin too, and reads the interval afresh each round, so a change
        // takes effect from the next wait.
        co_await Seconds(secondsBetweenCoins);
        SendCoin();
    }
}

void CoinShower::SendCoin() {
    if (!spout || !slot) {
        return;
    }
    // Takes turns between the two kinds. A bump turn without its template falls through to an arc
    // coin; an arc turn without a manager sends nothing but still passes the turn on.
    if (nextOverBump_ && bumpCoin) {
        // The end points are read once, at launch. The callback holds a Ref and tests it, because
        // the shower may be gone by the time the coin lands.
        bumpCoin->Create(spout->Position(), slot->Position(), [shower = Ref<CoinShower>(*this)] {
            if (shower) {
                ++shower->coinsLanded;
                shower->Swell();
            }
        });
    } else if (arcs) {
        arcs->CreatSplash(spout, slot);
    }
    nextOverBump_ = !nextOverBump_;
}

void CoinShower::Swell() {
    if (!splasher || !chest) {
        return;
    }
    SceneObject& box = chest->Object();
    // A swell that is still under way gives way to the new one.
    chest->StopAllSplashes();
    // Starts from the scale the chest has now, so a swell cut short at 1.1 goes on from 1.1 to 1.2
    // without a jump.
    auto grow =
        std::make_shared<SplashScaleLerper_Vector3>(box.LocalScale(), Vector3(kChestSwell), kChestSwellSeconds, box);
    // The way back is chained to the end of the growth and always aims at 1, which makes a whole
    // swell last 0.24 seconds.
    grow->SetSplashEndEvent([splasher = splasher](ISplashLerper&, ISplashObject& object) {
        if (splasher) {
            splasher->StartSplash(std::make_shared<SplashScaleLerper_Vector3>(Vector3(kChestSwell), Vector3(1),
                                                                              kChestSwellSeconds, object.Transform()),
                                  object);
        }
    });
    splasher->StartSplash(grow, *chest);
}

Routine CratePiler::Pile() {
    // Only a crate that was really dropped counts. While the layout or the splasher is missing,
    // DropCrate returns early and the loop keeps waiting and trying.
    while (cratesSent < crates) {
        co_await Seconds(secondsBetweenCrates);
        DropCrate();
    }
}

void CratePiler::DropCrate() {
    if (!layout || !splasher) {
        return;
    }
    const StackPose pose = layout->IndexToWorldPosition(cratesSent);
    // Takes the index before counting up: the first crate is number 0 in cell 0, and cratesSent is
    // then 1.
    const int number = cratesSent++;
    SceneObject& crate = Object().AddChild("PiledCrate");
    Show(crate, CrateMesh());
    auto& thing = crate.Add<SplashedThing>();
    // Every crate starts over the layout's own origin, not over its cell, so the crates spread
    // sideways as they come down.
    const Vector3 above = layout->Object().Position() + Vector3(0, dropHeight, 0);
    // Even crates unwind from 120 degrees and odd ones from -120, so neighbours in the order turn
    // opposite ways.
    const Quaternion tumbled = pose.rotation * Math::AngleAxis(number % 2 == 0 ? 120.0f : -120.0f, Math::kUp);
    // Puts the crate at its start before the flight takes over, so that it does not show at the
    // pile's origin first.
    crate.SetPosition(above);
    // The three lerpers share one duration, so the crate reaches its place, its turn and its full
    // size at the same moment.
    splasher->StartSplash(
        {std::make_shared<SplashPositionLerper_Vector3>(above, pose.position, flightSeconds, crate),
         std::make_shared<SplashRotationLerper_Quaternioin>(tumbled, pose.rotation, flightSeconds, crate),
         std::make_shared<SplashScaleLerper_Vector3>(pose.scale * 0.3f, pose.scale, flightSeconds, crate)},
        thing);
}

SceneObject& AddCoinFountain(SceneObject& parent, Vector3 basket, Vector3 chest) {
    SceneObject& fountain = parent.AddChild("CoinFountain");
    auto& shower = fountain.Add<CoinShower>();
    // Both positions are local to the fountain. The names "Spout" and "Slot" must match those
    // given in AddBasket and AddChest, or SendCoin finds no end points and sends nothing.
    shower.spout = AddBasket(fountain, basket).FindChild("Spout");
    SplashedThing& box = AddChest(fountain, chest);
    shower.chest = box;
    shower.slot = box.Object().FindChild("Slot");
    shower.splasher = fountain.Add<Splasher>();
    shower.bumpCoin = BumpCoinTemplate();
    auto& arcs = fountain.AddChild("ArcCoins").Add<Kit::SplashManager>();
    arcs.splashSolo = ArcCoinTemplate();
    shower.arcs = arcs;
    return fountain;
}

SceneObject& AddCratePile(SceneObject& parent, Vector3 at, int crates) {
    SceneObject& pile = parent.AddChild("CratePile");
    pile.SetLocalPosition(at);
    // The crate that the cells take their size from, never shown.
    SceneObject& measure = pile.AddChild("CrateMeasure");
    auto& reference = Show(measure, CrateMesh());
    measure.SetActive(false);

    auto& layout = pile.Add<StackLayout_Grid3D>();
    layout.rows = 2;
    layout.cols = 2;
    // A gap between neighbours but none in height, so that each layer rests on the one below.
    layout.cellsSpace = {kCrateGap, 0, kCrateGap};
    layout.scaleReference = reference;
    auto& piler = pile.Add<CratePiler>();
    piler.layout = layout;
    piler.splasher = pile.Add<Splasher>();
    piler.crates = crates;
    return pile;
}

}  // namespace SampleFlights
