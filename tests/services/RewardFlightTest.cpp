/*
 * Sends resource grants through flying reward images and checks that the wallet and the save end
 * with exactly the granted sum, whatever cuts the flight short. The fixture builds a small home
 * scene with a camera, a tagged canvas, a coin counter and a component that hosts the granting
 * routine. Tests start a grant on that host, step frames and read the wallet or savedOnDisk. The
 * object refs are filled while the scene is built, so OpenHome has to run again after every
 * restart before they are used.
 */
#include "content/match3/screens/WinScreens.hpp"
#include "content/services/Economy.hpp"
#include "content/services/Rewards.hpp"
#include "content/theme/Widgets.hpp"
#include "home/hud/HUDButton_Resource.hpp"
#include "match3/level/rewards/RewardScreen.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "services/rewards/FlyingReward.hpp"
#include "services/rewards/OwedResources.hpp"
#include "services/rewards/ResourceReward.hpp"
#include "services/rewards/ScriptableReward.hpp"
#include "support/GameTest.hpp"

#include <limits>

using enum ShopEnum;
using testing::UnorderedElementsAre;

namespace {

// Returns its own object as the icon position, so images land at the anchor the fixture gives the
// counter.
class CoinCounter final : public HUDButton_Resource_Base {
public:
    ::ShopEnum ShopEnum() const override { return Coin; }
    SceneObject& IconPosition() const override { return Object(); }
};

class RewardFlightTest : public GameTest {
protected:
    RewardFlightTest() { OpenHome(); }

    void OpenHome() {
        Scenes::Register("Home", [this](Scene& scene) {
            AttachMainCamera(scene.Add("Camera"), 5);
            canvas = scene.Add("Canvas");
            canvas->SetTag("UICanvas");
            canvas->Add<Canvas>(CanvasMode::Camera, 0);
            counter = canvas->AddChild("Coins").Add<CoinCounter>();
            counter->Object().Rect().SetAnchor({0.8f, 0.9f});
            host = scene.Add("Host").Add<Component>();
        });
        Scenes::Register("Elsewhere", [](Scene&) {});
        // What an earlier run still owed is paid here, before the runtime starts. The test that
        // plants a debt in the save reads the wallet after this call.
        OwedResources::PayAll(Wallet());
        runtime->Start();
        StepFrames();
    }

    // The routine belongs to host, so destroying that object is one of the ways a test can cut a
    // grant short.
    RoutineHandle Grant(ShopEnum resource, int amount, int images) {
        AddResourceHelper& granter = RewardGranter();
        return host->StartRoutine(
            granter.AddWithAnimation(resource, amount, {}, images, 0, granter.GetFlyingRewardTemplate(resource)));
    }

    /// Only what was flushed before survives.
    void Kill() {
        // The copy is taken before the runtime goes, because its teardown may still write to the
        // save. Putting it back before Restart discards those late writes.
        const StoreEntries survivors = savedOnDisk;
        runtime.reset();
        savedOnDisk = survivors;
        Restart();
    }

    static int Coins() { return Wallet().GetAmount(Coin); }

    Ref<SceneObject> canvas;
    Ref<CoinCounter> counter;
    Ref<Component> host;
};

}  // namespace

TEST_F(RewardFlightTest, EachImageAddsItsShareAsItLandsOnTheCounter) {
    std::vector<int> shares;
    // Records the step between successive totals: the exchange hands back the previous total and
    // stores the new one. Totals of 3, 6 and 10 would give shares of 3, 3 and 4.
    Wallet().OnResourceChangeEvent.AddStatic(
        [&shares, before = 0]() mutable { shares.push_back(Coins() - std::exchange(before, Coins())); });
    const RoutineHandle flight = Grant(Coin, 10, 3);
    // No frame is stepped before this lookup, so the first image must exist as soon as Grant
    // returns.
    const Ref<FlyingReward> image = Scenes::Find<FlyingReward>();
    Vector2 landing;
    // The position is noted at the moment of arrival, since the image no longer exists once the
    // routine has ended.
    image->onTargetReached.AddStatic([&] { landing = image->Object().Rect().AnchorMin(); });

    StepSeconds(0.5f);
    EXPECT_EQ(Coins(), 0);
    ASSERT_TRUE(StepUntil([&] { return !flight.IsRunning(); }));
    // Ten coins over three images make 3 each with 1 left over, so one image carries 4. Which one
    // does is left open.
    EXPECT_THAT(shares, UnorderedElementsAre(3, 3, 4));
    EXPECT_LT(glm::distance(landing, Vector2(0.8f, 0.9f)), 0.011f);
    EXPECT_FALSE(Scenes::Find<FlyingReward>());
}

TEST_F(RewardFlightTest, WithoutACounterOrImagesItIsGrantedAtOnce) {
    // The scene has a counter for coins but none for gems, so the 10 requested images are skipped
    // here. The second grant has a counter but asks for no images. Both sums must be there without
    // a single frame passing.
    Grant(Gem, 7, 10);
    Grant(Coin, 9, 0);

    EXPECT_EQ(Wallet().GetAmount(Gem), 7);
    EXPECT_EQ(Coins(), 9);
    EXPECT_FALSE(Scenes::Find<FlyingReward>());
}

TEST_F(RewardFlightTest, NoInterruptionAtAnyMomentLosesOrDoublesACoin) {
    const std::pair<const char*, Action> interruptions[] = {
        {"leaving the scene", [] { Scenes::Load("Elsewhere"); }},
        {"hiding the canvas", [this] { canvas->SetActive(false); }},
        {"losing the routine's host", [this] { host->Object().Destroy(); }},
        {"losing the counter", [this] { counter->Object().Destroy(); }},
        {"quitting",
         [this] {
             // Unlike Kill, this keeps whatever the ending run writes to the save.
             Restart();
             OpenHome();
         }},
        {"being killed",
         [this] {
             // Only flushed entries outlive the kill, so the grant gets a step to reach the save
             // even when the interruption comes after 0 frames.
             StepFrames();
             Kill();
             OpenHome();
         }},
        {"going to the background",
         [this] {
             runtime->SetPaused(true);
             // Checked while still paused: the full sum must be on disk before the game resumes,
             // as it may never do so.
             EXPECT_EQ(savedOnDisk["SaveIntCoin"], StoreValue(25));
             runtime->SetPaused(false);
         }},
    };
    // Before most images have left, while they fly, and when some have landed.
    for (const int frames : {0, 3, 30, 66}) {
        for (const auto& [name, interrupt] : interruptions) {
            // Clearing the save and restarting brings each case back to zero coins and a fresh
            // scene, since the interruption before it may have destroyed the canvas, the counter
            // or the host.
            SaveStore().DeleteAll();
            Restart();
            OpenHome();
            const RoutineHandle flight = Grant(Coin, 25, 10);
            StepFrames(frames);
            // An interruption proves something only while part of the sum is still outstanding.
            ASSERT_LT(Coins(), 25);

            interrupt();
            // Two more seconds give leftover images time to land, so a second payment would show
            // up in the total.
            StepSeconds(2);
            EXPECT_EQ(savedOnDisk["SaveIntCoin"], StoreValue(25)) << name << " after " << frames << " frames";
            EXPECT_FALSE(flight.IsRunning()) << name;
            EXPECT_FALSE(Scenes::Find<FlyingReward>()) << name;
        }
    }
}

TEST_F(RewardFlightTest, AStartPaysWhatWasOwedButDropsATallyNoFlightCouldHaveLeft) {
    const struct {
        int owed;
        int paid;
    } cases[] = {{25, 25},
                 {10'000, 10'000},
                 {-5, 0},
                 {std::numeric_limits<int>::max(), 0},
                 {std::numeric_limits<int>::min(), 0}};
    // Each run starts with 100 coins, so a debt of 25 must give 125, while a negative or extreme
    // one leaves 100. The key has to go in either case, or the next start would meet the same debt
    // again.
    for (const auto& [owed, paid] : cases) {
        SaveStore().DeleteAll();
        SaveStore().SetInt("SaveIntCoin", 100);
        SaveStore().SetInt("OwedResourceCoin", owed);
        Restart();
        OpenHome();
        EXPECT_EQ(Coins(), 100 + paid) << owed;
        EXPECT_FALSE(SaveStore().HasKey("OwedResourceCoin")) << owed;
    }
}

TEST_F(RewardFlightTest, QuittingPaysTheClaimedRowsOfARewardScreenWhoseTurnHasNotCome) {
    // Before any row has started, between the two, and after both.
    for (const int frames : {0, 5, 40}) {
        // Without this the 25 coins and 7 gems of the round before would count towards this one.
        SaveStore().DeleteAll();
        auto& screen = Spawn<RewardScreen>([this](RewardScreen& built) {
            SetUpRewardScreen(built, Widgets::AddDialog(built.Object(), "Common/Claim", {800, 900}), *canvas);
        });
        auto& reward = Assets::Create<ScriptableReward>();
        reward.rewardItems = {RewardOf(Coin, 25), RewardOf(Gem, 7)};
        screen.SetReward(reward);

        // The click claims both rows; the frames stepped after it decide how many have begun to
        // pay out when the run ends.
        screen.continueButton->onClick.Raise();
        StepFrames(frames);
        Restart();
        OpenHome();

        EXPECT_EQ(Coins(), 25) << frames;
        EXPECT_EQ(Wallet().GetAmount(Gem), 7) << frames;
    }
}
