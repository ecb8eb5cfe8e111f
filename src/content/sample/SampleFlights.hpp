#pragma once

#include "kit/splash/SplashObject.hpp"
#include "platform/core/Math.hpp"
#include "platform/scene/Component.hpp"

namespace Kit {
class FlyingObject;
class SplashManager;
}  // namespace Kit

namespace TamskAssets::Splash {
class Splasher;
}

namespace TamskAssets::Stacking {
class StackLayout;
}

/// The sample's flights: coins that leave a basket of oranges for a chest, along arcs and over bumps, and crates that
/// drop onto a pile one by one, each flown to its place by splashes.
namespace SampleFlights {

/// Something that splashes move, and that counts the splashes that have ended on it.
class SplashedThing final : public TamskAssets::Splash::SplashObject {
public:
    int splashesEnded = 0;

    void OnSplashEnds() override { ++splashesEnded; }
};

/// Sends a coin from the basket to the chest every so often while it is enabled, by turns along an arc and over a bump,
/// and makes the chest swell a little as each one lands.
class CoinShower final : public Component {
public:
    Ref<Kit::SplashManager> arcs;
    Ref<Kit::FlyingObject> bumpCoin;
    Ref<TamskAssets::Splash::Splasher> splasher;
    /// Where coins leave, above the basket's oranges, and where they go in, in the chest's lid.
    Ref<SceneObject> spout;
    Ref<SceneObject> slot;
    Ref<SplashedThing> chest;
    float secondsBetweenCoins = 0.6f;
    /// Coins that reached the chest over a bump.
    int coinsLanded = 0;

    void HandleEnabled() override { StartRoutine(Shower(), RoutineEnds::WhenDisabled); }
    void SendCoin();
    void Swell();

private:
    Routine Shower();

    bool nextOverBump_ = false;
};

/// Drops a crate onto the pile every so often, while it is enabled, until it holds `crates`: each flies from above to
/// the next place of the layout, turning and growing as it comes.
class CratePiler final : public Component {
public:
    Ref<TamskAssets::Stacking::StackLayout> layout;
    Ref<TamskAssets::Splash::Splasher> splasher;
    int crates = 8;
    float secondsBetweenCrates = 0.5f;
    float flightSeconds = 0.45f;
    /// How high above the pile a crate starts.
    float dropHeight = 3;
    int cratesSent = 0;

    void HandleEnabled() override { StartRoutine(Pile(), RoutineEnds::WhenDisabled); }
    void DropCrate();

private:
    Routine Pile();
};

/// A basket of oranges at `basket` and a chest at `chest`, with the coins that fly between them.
SceneObject& AddCoinFountain(SceneObject& parent, Vector3 basket, Vector3 chest);

/// A pile of crates, two by two in each layer, that grows at `at`.
SceneObject& AddCratePile(SceneObject& parent, Vector3 at, int crates = 8);

}  // namespace SampleFlights
