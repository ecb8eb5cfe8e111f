/*
 * Feeds gift lists to the running home scene as remote JSON and measures the gems each claim adds.
 * The fixture starts the scene under a fixed player uid and keeps its gift menu; tests then
 * alternate between Receive, which supplies a list, and Claim, which returns the gain.
 */
#include "content/Content.hpp"
#include "content/SceneNames.hpp"
#include "content/services/Economy.hpp"
#include "content/services/Player.hpp"
#include "content/services/RemoteRecords.hpp"
#include "framework/prefs/PrefJson.hpp"
#include "platform/scene/Scenes.hpp"
#include "services/player/PlayerDataHolderScriptable.hpp"
#include "services/remote/RemoteHolders.hpp"
#include "services/wallet/ResourceHolderScriptable.hpp"
#include "shop/gifts/MenuMaster_Gift.hpp"
#include "support/GameTest.hpp"

namespace {

class GiftTest : public GameTest {
protected:
    GiftTest() {
        RegisterContent();
        // Saved before the start, so the run already has the uid that the gift lists are addressed
        // to.
        SaveStore().SetString("SaveStringPlayerUid", "Shirin");
        runtime->Start(SceneNames::kHome);
        StepSeconds(1);
        gifts = Scenes::FindAll<MenuMaster_Gift>().at(0);
    }

    /// What claiming now adds to the gems.
    int Claim() {
        const int before = Wallet().GetAmount(ShopEnum::Gem);
        gifts->OnClaimGift();
        return Wallet().GetAmount(ShopEnum::Gem) - before;
    }

    // Wraps a bare array in the object the remote record expects. It returns void because
    // ASSERT_TRUE requires that.
    static void Receive(const std::string& allGifts) {
        ASSERT_TRUE(RemoteGift().ApplyJson(R"({"allGifts":)" + allGifts + "}"));
    }

    Ref<MenuMaster_Gift> gifts;
};

}  // namespace

TEST_F(GiftTest, OnlyThePlayersFirstGiftIsOfferedAndEachIsClaimedOnce) {
    Receive(R"([{"PlayerUid":"Dara","ShopUid":"gems_coffer","GiftUid":"theirs"},
                {"PlayerUid":"Shirin","ShopUid":"no such bundle","GiftUid":"lost"}])");
    EXPECT_EQ(Claim(), 0) << "another player's gift, and one that names no bundle";

    const std::string both = R"([{"PlayerUid":"Shirin","ShopUid":"gems_handful","GiftUid":"sorry"},
                                  {"PlayerUid":"Shirin","ShopUid":"gems_pouch","GiftUid":"thanks"}])";
    Receive(both);
    EXPECT_EQ(Claim(), 150);
    EXPECT_EQ(Claim(), 0);
    Receive(both);
    EXPECT_EQ(Claim(), 0) << "the first, though claimed, still stands in the way";

    // With the claimed gift gone from the list, the second becomes the player's first and pays its
    // 550 gems.
    Receive(R"([{"PlayerUid":"Shirin","ShopUid":"gems_pouch","GiftUid":"thanks"}])");
    EXPECT_EQ(Claim(), 550);
    // Holds the two paid gifts in order of claiming. The gift that named no bundle was not marked
    // as claimed.
    EXPECT_EQ(PrefJson::Load<StringListWrapper>("GiftClaimed").items, (std::vector<std::string>{"sorry", "thanks"}));
}
