#pragma once

#include "kit/queue/WaitingQueue.hpp"
#include "kit/states/StateMachine.hpp"
#include "kit/upgrades/Upgradable.hpp"
#include "platform/core/Math.hpp"

#include <string>
#include <vector>

class Text;
class Button;

namespace TamskAssets::Inventory {
class ScriptableInventory;
}

/// The orchard's orange stall: customers line up at its counter, its keeper serves them one by one and they pay into
/// the player's wallet, whose coins buy goods in the shop and upgrades for the stall.
namespace SampleStall {

/// The wallet's item that pays for everything.
constexpr const char* kCoin = "coin";

/// How long the keeper takes over a bag of oranges, in seconds: shorter with each upgrade.
class ServeTimeUpgrade final : public Kit::Upgradable<float> {
public:
    std::vector<Kit::UpgradeValueData> GetUpgradeValueDatas() override;
};

/// What a customer pays for a bag.
class BagPriceUpgrade final : public Kit::Upgradable<int> {
public:
    std::vector<Kit::UpgradeValueData> GetUpgradeValueDatas() override;
};

/// Saved under "StallServe" and "StallPrice".
ServeTimeUpgrade& ServeTime();
BagPriceUpgrade& BagPrice();

/// Walks to where the line tells it, and away once it has been served.
class StallCustomer final : public Component {
public:
    float speed = 2.4f;
    /// Where it leaves the orchard.
    Vector3 exit;

    void WalkTo(const SceneObject& spot);
    void Leave();
    bool IsStanding() const { return !isLeaving_ && glm::length(target_ - Object().Position()) < kNear; }
    bool IsLeaving() const { return isLeaving_; }

private:
    static constexpr float kNear = 0.02f;

    void HandleFrame() override;

    Vector3 target_;
    bool isLeaving_ = false;
};

/// The line before the counter.
class CustomerQueue final : public Kit::WaitingQueue<StallCustomer> {
public:
    void OnQueuePositionUpdate(StallCustomer& customer, SceneObject& position) override { customer.WalkTo(position); }
    void OnCustomerLeaveWaitingPoint(StallCustomer& customer) override { customer.Leave(); }

    /// The customer who stands at the counter, if one does.
    StallCustomer* Front() const;
};

class StallKeeper;

/// A state of the keeper.
class KeeperState : public TamskAssets::FSM::State {
public:
    Ref<StallKeeper> keeper;
};

/// Waits for a customer at the counter.
class KeeperWaiting final : public KeeperState {
public:
    void OnUpdate() override;
};

/// Fills a bag for the customer at the counter, takes the money and sees them off.
class KeeperServing final : public KeeperState {
public:
    /// The bag on the counter, shown while one is filled.
    Ref<SceneObject> bag;

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    Ref<StallCustomer> customer_;
    float elapsed_ = 0;
    float serveSeconds_ = 0;
};

/// The keeper's machine, and what its states share.
class StallKeeper final : public TamskAssets::FSM::StateMachine<KeeperState> {
public:
    Ref<CustomerQueue> queue;
    Ref<TamskAssets::Inventory::ScriptableInventory> wallet;
    Ref<KeeperWaiting> waiting;
    Ref<KeeperServing> serving;
    int served = 0;
};

/// Sends a new customer to the line whenever there is room, every so often.
class CustomerSpawner final : public Component {
public:
    Ref<CustomerQueue> queue;
    float interval = 1.5f;
    Vector3 entrance;
    Vector3 exit;

private:
    void HandleStarted() override;
    void HandleFrame() override;
    void Send();

    float untilNext_ = 0;
    int sent_ = 0;
};

/// The stall, standing at `position` and facing along -z: its counter, its keeper, the line's five spots and the way
/// that customers come by. Served customers pay into `wallet`.
SceneObject& AddStall(SceneObject& parent, Vector3 position, TamskAssets::Inventory::ScriptableInventory& wallet);

/// On a screen canvas: a button that opens the shop, the shop, whose goods go into `wallet`, and the upgrade panel
/// that the shop opens.
void AddStallPanels(SceneObject& canvas, TamskAssets::Inventory::ScriptableInventory& wallet);

}  // namespace SampleStall
