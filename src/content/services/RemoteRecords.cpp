/*
 * Defines the records whose values can be replaced from outside, and hands them to a RemoteMaster.
 * They all go through DefineRemote, which derives the asset's name, the key and the address from
 * one string and then lets an authoring function change the built-in values. A new record needs
 * both a function here and an entry in AddRemoteMaster's list.
 */
#include "content/services/RemoteRecords.hpp"

#include "content/services/Player.hpp"
#include "content/shop/Catalogue.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Scenes.hpp"
#include "services/ServiceSettings.hpp"
#include "services/remote/RemoteMaster.hpp"

namespace {

// The key is used three times: "Gift" gives the asset "Remote/Gift", the holder's gaKey and the
// address to load from. The author runs last and may be null, in which case the holder keeps the
// values it was constructed with. As a plain function pointer, it accepts a lambda only if that
// captures nothing.
template <class Holder>
Holder& DefineRemote(const std::string& key, void (*author)(Holder&) = nullptr) {
    return Assets::Define<Holder>("Remote/" + key, [&](Holder& holder) {
        holder.gaKey = key;
        holder.nativeRemote.urlNative = ServiceSettings::RemoteRecordUrl(key);
        if (author) {
            author(holder);
        }
    });
}

using StageHolder = RemoteHolder_PlayerDifficultyStageX;

}  // namespace

RemoteHolder_ABTest& RemoteABTest() {
    return DefineRemote<RemoteHolder_ABTest>(
        "ABTest", [](RemoteHolder_ABTest& holder) { holder.value.activeStartStoryChoice = true; });
}

RemoteHolder_Gift& RemoteGift() {
    return DefineRemote<RemoteHolder_Gift>("Gift");
}

RemoteHolder_Levels& RemoteLevels() {
    return DefineRemote<RemoteHolder_Levels>("Levels");
}

RemoteHolder_Match3Factor& RemoteMatch3Factor() {
    return DefineRemote<RemoteHolder_Match3Factor>("Match3Factor");
}

RemoteHolder_Monetize& RemoteMonetize() {
    return DefineRemote<RemoteHolder_Monetize>("Monetize");
}

StageHolder& RemoteDifficultyStage1() {
    return DefineRemote<StageHolder>("DifficultyStage1", [](StageHolder& stage) {
        // A newcomer who wins everything is still learning: take no moves away yet.
        stage.value.difficulty.changeMoveUpOne = 0;
        stage.value.difficulty.changeMoveUpTwo = 0;
    });
}

// The changes are negative here, so a player who does well loses moves: one at changeMoveUpOne and
// three at changeMoveUpTwo. The next stage has its start at level 51.
StageHolder& RemoteDifficultyStage2() {
    return DefineRemote<StageHolder>("DifficultyStage2", [](StageHolder& stage) {
        stage.value.startLevel = 21;
        stage.value.difficulty.changeMoveUpOne = -1;
        stage.value.difficulty.changeMoveUpTwo = -3;
    });
}

// Sets the start level alone, so the difficulty keeps the values that the holder's type gives it.
StageHolder& RemoteDifficultyStage3() {
    return DefineRemote<StageHolder>("DifficultyStage3", [](StageHolder& stage) { stage.value.startLevel = 51; });
}

RemoteHolder_Shop& RemoteShop() {
    return DefineRemote<RemoteHolder_Shop>("Shop");
}

RemoteHolder_ShopBundleOffer& RemoteShopBundleOffer() {
    return DefineRemote<RemoteHolder_ShopBundleOffer>(
        "ShopBundleOffer", [](RemoteHolder_ShopBundleOffer& remote) { remote.value.offers = AuthoredOffers(); });
}

RemoteHolder_SmallData& RemoteSmallData() {
    return DefineRemote<RemoteHolder_SmallData>("SmallData", [](RemoteHolder_SmallData& small) {
        // Assigns the struct as a whole, so a member that is not named here falls back to its own
        // default.
        small.value.rateUS = {.autoOpenLevels = {18, 40, 80}, .winStreakNeeded = 2};
    });
}

RemoteHolder_Update& RemoteUpdate() {
    // This record also needs the player record, a link that is set here and is not part of its
    // value.
    return DefineRemote<RemoteHolder_Update>(
        "Update", [](RemoteHolder_Update& update) { update.playerDataHolder = PlayerRecord(); });
}

void AddRemoteMaster(Scene& scene) {
    // Calling the functions here also defines the records, so they exist with their authored
    // values before the master gets the list.
    scene.Add("RemoteMaster").Add<RemoteMaster>().remotes = {
        RemoteABTest(),
        RemoteGift(),
        RemoteLevels(),
        RemoteMatch3Factor(),
        RemoteMonetize(),
        RemoteDifficultyStage1(),
        RemoteDifficultyStage2(),
        RemoteDifficultyStage3(),
        RemoteShop(),
        RemoteShopBundleOffer(),
        RemoteSmallData(),
        RemoteUpdate(),
    };
}
