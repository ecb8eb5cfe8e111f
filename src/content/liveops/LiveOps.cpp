/*
 * Puts three event masters on objects of their own in the home scene and hands each what it shares
 * with the others: the home events, the player's record, the column for its button and the parent
 * for its menu. The cup's master also gets its button and menu templates here, whereas those of
 * the road sit in the asset that SevenTrials() returns.
 */
#include "content/liveops/LiveOps.hpp"

#include "content/home/HomeScreens.hpp"
#include "content/liveops/CarpetRace.hpp"
#include "content/liveops/SevenTrials.hpp"
#include "content/liveops/WeeklyCup.hpp"
#include "content/merge/MergeAssets.hpp"
#include "content/services/Economy.hpp"
#include "content/services/Player.hpp"
#include "content/services/RemoteRecords.hpp"
#include "home/hud/HUDButtonLayout.hpp"
#include "liveops/leaderboard/HUDButton_LeaderBoardWeekly.hpp"
#include "liveops/leaderboard/LeaderBoardWeeklyScriptable.hpp"
#include "liveops/leaderboard/MenuMaster_LeaderBoardWeekly.hpp"
#include "liveops/leaderboard/MergeMenu_LeaderBoardWeekly.hpp"
#include "liveops/race/LiveOpsMaster_HyperRush.hpp"
#include "liveops/road/LiveOpsMaster_VictoryRoad.hpp"
#include "platform/scene/Scenes.hpp"
#include "services/remote/RemoteHolders.hpp"

namespace {

// The concrete type comes back, so that the caller can still set the fields that only this kind of
// master has.
template <class Master>
Master& AddMaster(Scene& scene, std::string name, const HomeScreens& screens) {
    auto& master = scene.Add(std::move(name)).Add<Master>();
    master.eventHolder = HomeEvents();
    master.playerDataHolder = PlayerRecord();
    master.hudParent = screens.rightColumn.layoutTranform;
    master.menuParent = screens.menus;
    return master;
}

}  // namespace

void AddLiveOps(Scene& scene, const HomeScreens& screens) {
    auto& cup = AddMaster<MenuMaster_LeaderBoardWeekly>(scene, "CupMaster", screens);
    cup.weeklySo = WeeklyCup();
    cup.menuTemplate = CupMenuTemplate();
    cup.hudTemplate = CupButtonTemplate();
    cup.remoteHolderSmallData = RemoteSmallData();
    cup.textHolder = ResourceTexts();

    AddMaster<LiveOpsMaster_VictoryRoad>(scene, "RoadMaster", screens).liveOpsSO = SevenTrials();
    AddMaster<LiveOpsMaster_HyperRush>(scene, "RaceMaster", screens).liveOpsSO = CarpetRace();
}
