#include "playtest/LateGame.hpp"

#include "content/SceneNames.hpp"
#include "content/services/Economy.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "merge/areas/MergeArea.hpp"
#include "merge/tutorial/MergeTutorialStep_Base.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "playtest/Session.hpp"

namespace {

/// The home scene is the only one to know what these are called.
std::vector<std::string> GardenProgressKeys() {
    std::vector<std::string> keys;
    for (const MergeArea* area : Scenes::FindAll<MergeArea>(Search::IncludeInactive)) {
        keys.push_back(area->SaveKey_Open());
        if (const MergeArea* previous = area->GetAreaLockPrevious()) {
            keys.push_back(previous->SaveKey_Finished());
        }
    }
    for (const auto* step : Scenes::FindAll<DrelkAssets::Tutorial::MergeTutorialStep_Base>(Search::IncludeInactive)) {
        keys.push_back(step->saveKey());
    }
    return keys;
}

}  // namespace

void PrepareLateGame(Session& session, int level) {
    session.Launch(SceneNames::kHome);
    const std::vector<std::string> keys = GardenProgressKeys();
    session.Quit();

    for (const std::string& key : keys) {
        SaveStore().SetBool(key, true);
    }
    SaveStore().SetInt(PlayMatch3HolderScriptable::levelIndexSaveKey, level - 1);
    for (const auto& [kind, count] : {std::pair{ShopEnum::Gem, 3000},
                                      {ShopEnum::Coin, 5000},
                                      {ShopEnum::Heart, 10},
                                      {ShopEnum::BoosterAll, 3},
                                      {ShopEnum::PowerUpAll, 3}}) {
        Wallet().AddAmount(kind, count, 0);
    }
    session.Quit();
}
