/*
 * Builds a working orange stall and the panels that spend its takings, all around one wallet of
 * coins. The spawner sends walkers to the line while it has room, and the keeper's two states hand
 * over to each other as customers reach the front and bags are finished. A sale adds coins, which
 * the shop and upgrade rows take out again through Pay. Upgrades feed back into the keeper: the
 * serving time is read when a bag is started, the bag's price when it is done. AddStall and
 * AddStallPanels have to be given the same wallet, or the coins earned cannot be spent.
 */
#include "content/sample/SampleStall.hpp"

#include "content/sample/OrchardParts.hpp"
#include "content/sample/SampleInventory.hpp"
#include "content/theme/Widgets.hpp"
#include "kit/inventory/Inventory.hpp"
#include "kit/inventory/InventoryStoring.hpp"
#include "kit/panels/Panels.hpp"
#include "kit/upgrades/UpgradeValueDataDisplayer.hpp"
#include "platform/core/Time.hpp"
#include "platform/render/MeshShapes.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/text/Localization.hpp"

#include <array>
#include <fmt/format.h>

namespace SampleStall {

using namespace Widgets;
using SampleScenes::At;
using SampleScenes::kOrange;
using SampleScenes::kWood;
using SampleScenes::Mix;
using SampleScenes::Show;
using TamskAssets::Inventory::Inventory;
using TamskAssets::Inventory::ScriptableInventory;

namespace {

// Handed out in turn by the spawner, so the fifth customer wears the first coat again.
const std::array<Color, 4> kCoats{Theme::kTurquoise, Theme::kCobalt, kOrange,
                                  Mix(Theme::kWarning, Theme::kNight, 0.3f)};

// The stall's plan, in its own space: the counter across the origin, the keeper behind it at +z, and the line in
// front of it along -z.
constexpr int kSpots = 5;
// Spot i lies at -1.1 - 0.9 * i, so the five spots run from -1.1 to -4.7, and customers enter just
// beyond the last.
constexpr float kFirstSpotZ = -1.1f;
constexpr float kSpotSpacing = 0.9f;
constexpr Vector3 kEntrance{-4.5f, 0, -5};
constexpr Vector3 kExit{4.5f, 0, -1.2f};

// Stands on y = 0 and looks along +z, where the nose sticks out of the head; whoever should face
// the other way has to be turned.
Mesh PersonMesh(const Color& coat, const Color& hat) {
    Mesh mesh;
    mesh.Append(MeshShapes::Capsule(0.28f, 1.05f, 10), coat, At({0, 0.53f, 0}));
    mesh.Append(MeshShapes::Sphere(0.23f, 10), Theme::kCream, At({0, 1.25f, 0}));
    mesh.Append(MeshShapes::Cone(0.3f, 0.26f, 10), hat, At({0, 1.52f, 0}));
    mesh.Append(MeshShapes::Sphere(0.055f, 6), kOrange, At({0, 1.25f, 0.23f}));
    return mesh;
}

// Null when no wallet is set as well as when the wallet has no inventory connected, so callers
// have one check to make.
Inventory* WalletInventory(const Ref<ScriptableInventory>& wallet) {
    return wallet ? wallet->ConnectedInventory.Get() : nullptr;
}

// A missing inventory counts as no coins.
int Coins(const Ref<ScriptableInventory>& wallet) {
    const Inventory* inventory = WalletInventory(wallet);
    return inventory ? inventory->GetItemAmount(kCoin) : 0;
}

/// Takes the price from the wallet, if it holds that much.
bool Pay(const Ref<ScriptableInventory>& wallet, int price, SceneObject& from) {
    Inventory* inventory = WalletInventory(wallet);
    // Checked before anything is removed, so a purchase takes the whole price or nothing.
    if (!inventory || inventory->GetItemAmount(kCoin) < price) {
        return false;
    }
    inventory->Remove(kCoin, price, from);
    return true;
}

/// Keeps a text showing the wallet's coins.
class CoinCount final : public Component {
public:
    Ref<ScriptableInventory> wallet;
    Ref<Text> text;

private:
    void HandleFrame() override {
        const int coins = Coins(wallet);
        // Polled each frame, but the text is only formatted and set again when the amount has
        // changed.
        if (coins != shown_) {
            shown_ = coins;
            text->SetText(fmt::format("{}", coins));
        }
    }

    // Starts at a value no coin count should have, so that the first frame writes the text even
    // for 0 coins.
    int shown_ = -1;
};

/// One good of the shop: so many of an item for so many coins.
class ShopGood final : public Component {
public:
    Ref<ScriptableInventory> wallet;
    std::string item;
    int amount = 1;
    int price = 1;

    void Buy() {
        // Pay comes first: its success also proves that the wallet has an inventory, which is why
        // the next line uses it unchecked.
        if (Pay(wallet, price, Object())) {
            WalletInventory(wallet)->Add(item, amount, Object());
        }
    }
};

/// One row of the upgrade panel: the lines of what the next step brings, and its price or the mark of the last step.
class UpgradeRow final : public Component {
public:
    Ref<Kit::IUpgradable> upgradable;
    Ref<ScriptableInventory> wallet;
    Ref<Kit::UpgradeValueDataDisplayer> lineTemplate;
    Ref<SceneObject> lines;
    Ref<Button> buy;
    Ref<Text> price;
    Ref<SceneObject> maxed;

    void Buy() {
        // HasUpgrade is asked first, so that no coins are taken once the last step is reached. The
        // row is not redrawn here; that is left to the Upgraded event.
        if (upgradable->HasUpgrade() && Pay(wallet, upgradable->UpgradeResourcePrice(), buy->Object())) {
            upgradable->Upgrade();
        }
    }

private:
    void HandleEnabled() override {
        // Listens only while enabled, so the Refresh that follows catches up on whatever changed
        // in between. Both need `upgradable`, which must be set before the row is first enabled.
        upgradable->Upgraded().Add(*this, &UpgradeRow::Refresh);
        Refresh();
    }
    void HandleDisabled() override { upgradable->Upgraded().Remove(*this, &UpgradeRow::Refresh); }
    // Checked each frame rather than on upgrades alone, because customers may pay while the panel
    // is open.
    void HandleFrame() override { buy->SetInteractable(Coins(wallet) >= upgradable->UpgradeResourcePrice()); }

    void Refresh() {
        // Walks a copy of the children, since destroying a line changes the list itself. They go
        // immediately, so that the old lines never share the column with the new ones.
        for (SceneObject* line : std::vector(lines->Children())) {
            line->DestroyImmediately();
        }
        const bool hasUpgrade = upgradable->HasUpgrade();
        // The list is returned by value and lives only for this loop, so its entries can be moved
        // into the lines.
        for (Kit::UpgradeValueData& data : upgradable->GetUpgradeValueDatas()) {
            lineTemplate->Create(std::move(data), *lines, hasUpgrade);
        }
        price->SetText(fmt::format("{}", upgradable->UpgradeResourcePrice()));
        // The button and the mark take turns: exactly one of them is active after each refresh.
        buy->Object().SetActive(hasUpgrade);
        maxed->SetActive(!hasUpgrade);
    }
};

// The template from which UpgradeRow creates its lines. Its 560 by 64 matches the width and height
// of the "Lines" column in AddUpgradeRow, so change them together.
Kit::UpgradeValueDataDisplayer& UpgradeLine() {
    return DefineTemplate<Kit::UpgradeValueDataDisplayer>("StallUpgradeLine", [](SceneObject& root) {
        Sized(560, 64).ApplyTo(root);
        auto& displayer = root.Add<Kit::UpgradeValueDataDisplayer>();
        displayer.text = root.Add<Text>();
        SetStyle(*displayer.text, TextStyles::kBody.Sized(40));
        displayer.upgradeString = Localization::Translate("Stall/Upgrade/Line");
        displayer.upgradedString = Localization::Translate("Stall/Upgrade/LineMax");
    });
}

constexpr Vector2 kRowSize{760, 190};
constexpr Vector2 kUpgradeRowSize{760, 280};

void AddUpgradeRow(SceneObject& parent, std::string name, DrelkAssets::Upgrade::UpgradableBase& upgradable,
                   std::string_view icon, std::string_view title, const Ref<ScriptableInventory>& wallet) {
    SceneObject& card = AddCard(parent, std::move(name), Sized(kUpgradeRowSize.x, kUpgradeRowSize.y));
    AddImage(card, icon, Left(90, 20, 120).Mirrored());
    AddLabel(card, title, Top(60, -50, 520, 64).Mirrored(), TextStyles::kHeading.Sized(46));
    // The row's fields are filled in after it is added, so the card must not be enabled before
    // this function is through: HandleEnabled uses them at once.
    auto& row = card.Add<UpgradeRow>();
    row.upgradable = upgradable;
    row.wallet = wallet;
    row.lineTemplate = UpgradeLine();
    row.lines = AddColumn(card, "Lines", Middle(60, 10, 560, 64).Mirrored(), 0);
    Button& buy =
        AddButtonWithIcon(card, "Buy", "ui/icons/coin", "", BottomRight(-130, 62, 220, 90).Mirrored(), Hue::Orange);
    buy.onClick.Add(row, &UpgradeRow::Buy);
    row.buy = buy;
    row.price = LabelOf(buy);
    row.maxed = WholeOf(AddBadge(card, "", BottomRight(-90, 62, 90).Mirrored(), Hue::Green));
    // Added inside the badge, so that it is shown and hidden along with it.
    AddImage(*row.maxed, "ui/icons/check", Sized(52));
}

void AddGoodRow(SceneObject& parent, std::string name, std::string_view icon, std::string_view title, std::string item,
                int amount, int price, const Ref<ScriptableInventory>& wallet) {
    SceneObject& card = AddCard(parent, std::move(name), Sized(kRowSize.x, kRowSize.y));
    AddImage(card, icon, Left(90, 0, 110).Mirrored());
    // Held a little off the price, which a long name would otherwise touch.
    Text& label = AddLabel(card, title, Middle(-30, 0, 340, 90).Mirrored());
    // The label's count comes from the same `amount` that Buy hands over, so the two cannot drift
    // apart. The price below is shared in the same way.
    ParametersOf(label).Set("COUNT", amount);
    auto& good = card.Add<ShopGood>();
    good.wallet = wallet;
    good.item = std::move(item);
    good.amount = amount;
    good.price = price;
    Button& buy = AddButtonWithIcon(card, "Buy", "ui/icons/coin", "", Right(-120, 0, 200, 96).Mirrored(), Hue::Orange);
    LabelOf(buy).SetText(fmt::format("{}", price));
    buy.onClick.Add(good, &ShopGood::Buy);
}

/// A closed panel on its own object, over a dialog whose close button hides it.
template <class Panel>
Dialog AddPanelDialog(SceneObject& canvas, std::string name, std::string_view title, Vector2 size) {
    SceneObject& root = AddGroup(canvas, std::move(name));
    const Dialog dialog = AddDialog(root, title, size);
    dialog.content.SetActive(false);
    // The panel sits on the root, not on the content it controls, so its own object stays active
    // while the content is switched off. Any type used here needs a `content` field and a Hide
    // method.
    auto& panel = root.Add<Panel>();
    panel.content = dialog.content;
    dialog.close->onClick.Add(panel, &Panel::Hide);
    return dialog;
}

}  // namespace

std::vector<Kit::UpgradeValueData> ServeTimeUpgrade::GetUpgradeValueDatas() {
    // The subtracted form, because an upgrade lowers this value, as from 2.4 to 1.8 seconds.
    return {Kit::UpgradeValueDataHelper::GetForSubtractedFloat(CurrentValue(), NextValue(),
                                                               Localization::Translate("Stall/Upgrade/ServeTime"))};
}

std::vector<Kit::UpgradeValueData> BagPriceUpgrade::GetUpgradeValueDatas() {
    // The added form, because an upgrade raises this value, as from 1 to 2 coins.
    return {Kit::UpgradeValueDataHelper::GetForAddedInt(CurrentValue(), NextValue(),
                                                        Localization::Translate("Stall/Upgrade/Price"))};
}

ServeTimeUpgrade& ServeTime() {
    return Assets::Define<ServeTimeUpgrade>("StallServeTime", [](ServeTimeUpgrade& upgrade) {
        // Progress is saved under this key, so renaming it would cut players off from the steps
        // they have bought.
        upgrade.key = "StallServe";
        upgrade.values = {{2.4f, 0}, {1.8f, 15}, {1.3f, 40}, {0.9f, 90}};
    });
}

BagPriceUpgrade& BagPrice() {
    return Assets::Define<BagPriceUpgrade>("StallBagPrice", [](BagPriceUpgrade& upgrade) {
        upgrade.key = "StallPrice";
        // At 1 coin a bag it takes ten customers to pay for the shop's 10-coin oranges, at 5 coins
        // only two.
        upgrade.values = {{1, 0}, {2, 20}, {3, 50}, {5, 120}};
    });
}

// --- Customers and their line ---

void StallCustomer::WalkTo(const SceneObject& spot) {
    // Takes the spot's world position as it is now; a spot moved later is not followed.
    target_ = spot.Position();
    isLeaving_ = false;
}

void StallCustomer::Leave() {
    // `exit` must have been set by now, in world space. From here on IsStanding is false, so the
    // queue's Front no longer offers this customer.
    target_ = exit;
    isLeaving_ = true;
}

void StallCustomer::HandleFrame() {
    const Vector3 position = Object().Position();
    Vector3 way = target_ - position;
    // Walks on the level: height is left out of the direction and distance, and taken over from
    // the target on arrival.
    way.y = 0;
    const float distance = glm::length(way);
    const float step = speed * Time::Delta();
    // Lands exactly on the target instead of stepping over it. At 2.4 units a second and 60 frames
    // a second a step is 0.04, wider than the 0.02 that IsStanding allows, so without this a
    // customer could swing around the spot. It also catches a distance of 0 before the division
    // below.
    if (distance <= step) {
        Object().SetPosition(target_);
        if (isLeaving_) {
            Object().Destroy();
        }
        return;
    }
    Object().SetPosition(position + way / distance * step);
    // Set only while walking, so a customer who stands keeps the direction they arrived in.
    Object().SetForward(way);
}

// Null for an empty line, for a first customer who no longer exists, and for one still walking up,
// so nobody is served before reaching the counter.
StallCustomer* CustomerQueue::Front() const {
    StallCustomer* first = waitingItems.empty() ? nullptr : waitingItems.front().Get();
    return first && first->IsStanding() ? first : nullptr;
}

void CustomerSpawner::HandleStarted() {
    untilNext_ = 0;
}

void CustomerSpawner::HandleFrame() {
    // Keeps running below zero while the line is full, so the next customer is sent in the first
    // frame that has room. Setting the full interval afterwards, rather than adding it, keeps a
    // long wait from releasing several at once.
    untilNext_ -= Time::Delta();
    if (untilNext_ <= 0 && queue->HasFreeWaitingPosition()) {
        Send();
        untilNext_ = interval;
    }
}

void CustomerSpawner::Send() {
    // Read before `sent_` is raised in the next line, so "Customer 1" gets the first coat.
    const Color& coat = kCoats[static_cast<std::size_t>(sent_) % kCoats.size()];
    SceneObject& person = Object().AddChild(fmt::format("Customer {}", ++sent_));
    person.SetLocalPosition(entrance);
    Show(person, PersonMesh(coat, Theme::kCream));
    auto& customer = person.Add<StallCustomer>();
    // The entrance is used as a local position, but customers walk in world space, so the exit is
    // converted.
    customer.exit = Object().TransformPoint(exit);
    customer.WalkTo(queue->GetWaitingPosition(customer));
}

// --- The keeper ---

void KeeperWaiting::OnUpdate() {
    if (keeper->queue->Front()) {
        keeper->ChangeState(*keeper->serving);
    }
}

void KeeperServing::OnEnter() {
    // Customer and serving time are fixed for the whole bag: a faster serving bought meanwhile
    // counts from the next one.
    customer_ = keeper->queue->Front();
    elapsed_ = 0;
    serveSeconds_ = ServeTime().CurrentValue();
    // Set before the bag is shown, or it would appear at the full size of the last one.
    bag->SetLocalScale(0.2f);
    bag->SetActive(true);
}

void KeeperServing::OnUpdate() {
    // The customer may be gone before the bag is full; then nothing is paid. The return matters,
    // as the code below uses `customer_` unchecked.
    if (!customer_) {
        keeper->ChangeState(*keeper->waiting);
        return;
    }
    elapsed_ += Time::Delta();
    // The bag fills as the keeper works.
    const float share = serveSeconds_ > 0 ? std::min(elapsed_ / serveSeconds_, 1.0f) : 1;
    bag->SetLocalScale(0.2f + 0.8f * share);
    if (share < 1) {
        return;
    }
    // Without an inventory the customer is still served and sent off, just without payment.
    if (Inventory* inventory = WalletInventory(keeper->wallet)) {
        inventory->Add(kCoin, BagPrice().CurrentValue(), customer_->Object());
    }
    ++keeper->served;
    // Leaves the line before the state changes, so that KeeperWaiting does not find the same
    // customer at the front again.
    keeper->queue->LeaveWaitingPosition(*customer_);
    keeper->ChangeState(*keeper->waiting);
}

void KeeperServing::OnExit() {
    // Done on leaving the state, so it covers both a finished bag and a lost customer.
    bag->SetActive(false);
}

// --- Recipes ---

namespace {

void BuildCounter(SceneObject& stall) {
    SceneObject& counter = stall.AddChild("Counter");
    Mesh mesh;
    mesh.Append(MeshShapes::Box({2.6f, 0.9f, 0.8f}), kWood, At({0, 0.45f, 0}));
    mesh.Append(MeshShapes::Box({2.7f, 0.08f, 0.9f}), Theme::kCream, At({0, 0.92f, 0}));
    // The oranges for sale, and the posts and striped awning over them.
    for (int i = 0; i < 7; ++i) {
        // Seven oranges from -0.9 to 0.9, set alternately a little forward and back.
        const float x = -0.9f + 0.3f * static_cast<float>(i);
        mesh.Append(MeshShapes::Sphere(0.13f, 6), kOrange, At({x, 1.08f, -0.15f + 0.1f * static_cast<float>(i % 2)}));
    }
    for (const float x : {-1.25f, 1.25f}) {
        mesh.Append(MeshShapes::Cylinder(0.06f, 2.3f, 8), kWood, At({x, 1.15f, 0.35f}));
    }
    for (int i = 0; i < 6; ++i) {
        const Color& stripe = i % 2 == 0 ? Theme::kTurquoise : Theme::kCream;
        // Six stripes of 0.48 lie edge to edge from -1.44 to 1.44, just past the posts at 1.25.
        // The tilt lowers the awning towards the customers.
        mesh.Append(MeshShapes::Box({0.48f, 0.06f, 1.3f}), stripe,
                    At({-1.2f + 0.48f * static_cast<float>(i), 2.3f, 0.1f}, Math::AngleAxis(-12, {1, 0, 0})));
    }
    Show(counter, std::move(mesh));
}

SceneObject& BuildBag(SceneObject& stall) {
    SceneObject& bag = stall.AddChild("Bag");
    // The height is the top of the counter's board, 0.92 + 0.04. The mesh starts at its own y = 0,
    // so the bag grows upwards from the board as it is scaled.
    bag.SetLocalPosition({0.6f, 0.96f, -0.1f});
    Mesh mesh;
    mesh.Append(MeshShapes::Cylinder(0.16f, 0.3f, 10), Theme::kSunlight, At({0, 0.15f, 0}));
    mesh.Append(MeshShapes::Sphere(0.1f, 6), kOrange, At({0, 0.32f, 0}));
    Show(bag, std::move(mesh));
    bag.SetActive(false);
    return bag;
}

CustomerQueue& BuildLine(SceneObject& stall) {
    SceneObject& line = stall.AddChild("Line");
    auto& queue = line.Add<CustomerQueue>();
    for (int i = 0; i < kSpots; ++i) {
        SceneObject& spot = line.AddChild(fmt::format("Spot {}", i));
        spot.SetLocalPosition({0, 0, kFirstSpotZ - kSpotSpacing * static_cast<float>(i)});
        Show(spot, Mesh().Append(MeshShapes::Cylinder(0.32f, 0.02f, 14), Theme::kCream, At({0, 0.01f, 0})));
        // Added from the counter outwards, so that the first position is the one where customers
        // are served.
        queue.AddQueuePosition(spot);
    }
    return queue;
}

void BuildKeeper(SceneObject& stall, CustomerQueue& queue, ScriptableInventory& wallet, SceneObject& bag) {
    SceneObject& person = stall.AddChild("Keeper");
    person.SetLocalPosition({0, 0, 0.9f});
    // PersonMesh looks along +z, while the customers stand on the -z side.
    person.SetLocalRotation(Math::AngleAxis(180, Math::kUp));
    Show(person, PersonMesh(Theme::kWarning, Theme::kGold));
    auto& keeper = person.Add<StallKeeper>();
    auto& waiting = person.Add<KeeperWaiting>();
    auto& serving = person.Add<KeeperServing>();
    // The keeper and its states refer to each other, so all three are added before any of them is
    // wired.
    waiting.keeper = keeper;
    serving.keeper = keeper;
    serving.bag = bag;
    keeper.queue = queue;
    keeper.wallet = wallet;
    keeper.waiting = waiting;
    keeper.serving = serving;
    keeper.initialState = waiting;
}

}  // namespace

SceneObject& AddStall(SceneObject& parent, Vector3 position, ScriptableInventory& wallet) {
    SceneObject& stall = parent.AddChild("Stall");
    stall.SetLocalPosition(position);
    BuildCounter(stall);
    CustomerQueue& queue = BuildLine(stall);
    BuildKeeper(stall, queue, wallet, BuildBag(stall));
    // Sits on the stall itself, so the entrance and exit are in the stall's space. Its default
    // interval of 1.5 seconds is shorter than the first serving time of 2.4, so the line fills up
    // until upgrades are bought.
    auto& spawner = stall.Add<CustomerSpawner>();
    spawner.queue = queue;
    spawner.entrance = kEntrance;
    spawner.exit = kExit;
    return stall;
}

void AddStallPanels(SceneObject& canvas, ScriptableInventory& wallet) {
    const Ref<ScriptableInventory> walletRef = wallet;

    Button& open = AddIconButton(canvas, "StallShopButton", "ui/icons/shop", BottomRight(-110, 150, 170), Hue::Orange);
    open.onClick.AddStatic([] { Kit::ShoppingPanel::ShowPanel(); });

    const Dialog shop = AddPanelDialog<Kit::ShoppingPanel>(canvas, "StallShop", "Stall/Shop/Title", {900, 1180});
    Text& coins = AddCounter(shop.panel, "Coins", "ui/icons/coin", Top(0, -190, 320, 96));
    auto& count = WholeOf(coins).Add<CoinCount>();
    count.wallet = walletRef;
    count.text = coins;
    SceneObject& goods = AddColumn(shop.panel, "Goods", Middle(0, 20, kRowSize.x, 420), 24);
    // This `kOrange` is the item's name, not the colour of the same name used for the meshes.
    AddGoodRow(goods, "Oranges", "ui/icons/orange", "Stall/Shop/Oranges", SampleOffline::kOrange, 5, 10, walletRef);
    AddGoodRow(goods, "Chest", "ui/icons/chest", "Stall/Shop/Chest", SampleInventory::kChest, 1, 30, walletRef);
    Button& upgrades = AddButton(shop.panel, "Upgrades", "Stall/Shop/Upgrades", Bottom(0, 170, 520, 150));
    upgrades.onClick.AddStatic([] {
        // The shop is closed first, so that the two panels do not lie over each other.
        Kit::ShoppingPanel::HidePanel();
        Kit::UpgradePanel::ShowPanel();
    });

    const Dialog upgrading =
        AddPanelDialog<Kit::UpgradePanel>(canvas, "StallUpgrades", "Stall/Upgrades/Title", {900, 1040});
    // Two rows of 280 with a gap of 30 take 590 of these 600 units; a third would need a taller
    // column.
    SceneObject& rows = AddColumn(upgrading.panel, "Rows", Middle(0, -40, kUpgradeRowSize.x, 600), 30);
    AddUpgradeRow(rows, "ServeTime", ServeTime(), "ui/icons/clock", "Stall/Upgrade/ServeTimeTitle", walletRef);
    AddUpgradeRow(rows, "BagPrice", BagPrice(), "ui/icons/coins", "Stall/Upgrade/PriceTitle", walletRef);
}

}  // namespace SampleStall
