/*
 * Opens the testers' panel and wires its resource buttons. MergeTester keeps its button hidden
 * until the activation event arrives and IsPlayerListed agrees; from then on the button toggles
 * the menu. MergeTester_AddResource ties each button to a fixed gift or removal.
 */
#include "merge/tester/MergeTester.hpp"

#include "home/hud/HUDButton_Chest.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "merge/world/MergeLayerHolderScriptable.hpp"
#include "platform/text/Unicode.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "services/player/PlayerDataHolderScriptable.hpp"
#include "services/profile/ProfileScriptable.hpp"
#include "services/remote/RemoteHolders.hpp"
#include "services/wallet/HeartCalculatorScriptable.hpp"
#include "services/wallet/ResourceHolderScriptable.hpp"
#include "services/wallet/ShopEnum.hpp"

#include <algorithm>
#include <string>

namespace {

constexpr std::size_t kShortestListedName = 3;
constexpr int kSmallAmount = 50;
constexpr int kBigAmount = 500;
constexpr int kManyChests = 5;

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

void MergeTester::HandleCreated() {
    buttonActication->onClick.Add(*this, [this] { menuObject->SetActive(!menuObject->IsActiveSelf()); });
    buttonActication->Object().SetActive(false);
    _canvas->sortingOrder = layerHolder->layerTestMerge;
}

void MergeTester::HandleEnabled() {
    eventHolder->CallMergeTesterActivationEvent.Add(*this, [this] {
        // A player who is not listed gets no reaction, and a button already shown is not hidden
        // again.
        if (IsPlayerListed()) {
            buttonActication->Object().SetActive(true);
        }
    });
}

void MergeTester::HandleDisabled() {
    eventHolder->CallMergeTesterActivationEvent.RemoveAll(*this);
}

bool MergeTester::IsPlayerListed() const {
    const std::string& key = remoteSmallData->value.managerKey;
    const std::string uid = playerDataHolderSo->GetPlayerUid();
    const std::string name = profileSo->ProfileName();
    // The name is the secret half: it must not be something that the uid on the title screen gives away.
    return !uid.empty() && Unicode::Decode(name).size() >= kShortestListedName && Contains(key, uid) &&
           Contains(key, name) && !Contains(uid, name);
}

void MergeTester_AddResource::HandleCreated() {
    const auto give = [this](Button& button, ShopEnum resource, int amount) {
        // The resource and amount are captured by value, since the parameters of give are gone by
        // the time of a click.
        button.onClick.Add(*this, [this, resource, amount] { resourceHolder->AddAmount(resource, amount, 0); });
    };
    give(*buttonAddGem_small, ShopEnum::Gem, kSmallAmount);
    give(*buttonAddGem_big, ShopEnum::Gem, kBigAmount);
    give(*buttonAddCoin_small, ShopEnum::Coin, kSmallAmount);
    give(*buttonAddCoin_big, ShopEnum::Coin, kBigAmount);
    give(*buttonAddHeart, ShopEnum::Heart, 1);
    buttonAddChest_small->onClick.Add(*this, [this] { _hudButtonChest->AddForceChest(1); });
    buttonAddChest_big->onClick.Add(*this, [this] { _hudButtonChest->AddForceChest(kManyChests); });
    buttonRemoveHeart->onClick.Add(*this, [this] { heartCalculator->RemoveHeart(); });
}
