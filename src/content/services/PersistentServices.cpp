/*
 * Fills a scene with the objects for analytics, the backend's clients and the reminders, and hooks
 * start-up work to the loading of the first scene. The two halves are separate calls:
 * AddPersistentServices works on a scene, while RegisterServiceLoadHooks just subscribes functions
 * to the events of Application. The backend's clients and the player data manager all point to the
 * one record from PlayerRecord.
 */
#include "content/services/PersistentServices.hpp"

#include "content/match3/LevelAssets.hpp"
#include "content/services/Economy.hpp"
#include "content/services/Player.hpp"
#include "content/services/StandInBackend.hpp"
#include "content/theme/Theme.hpp"
#include "framework/notifications/NotificationScheduler.hpp"
#include "framework/startup/LogManager.hpp"
#include "framework/startup/TargetFrameRateSetter.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "platform/scene/Application.hpp"
#include "platform/scene/Scenes.hpp"
#include "services/ServiceSettings.hpp"
#include "services/analytics/AppMetricaManager.hpp"
#include "services/analytics/FirebaseManager.hpp"
#include "services/analytics/GameAnalyticsManager.hpp"
#include "services/analytics/MetrixManager.hpp"
#include "services/analytics/OnlineServicesInitializer.hpp"
#include "services/analytics/TenjinManager.hpp"
#include "services/backend/DataBaseMaster.hpp"
#include "services/player/PlayerDataManager.hpp"
#include "services/region/DefaultLanguageSetter.hpp"
#include "services/rewards/OwedResources.hpp"
#include "services/saved/SaveTimeScriptable.hpp"

using namespace DrelkAssets::Notification;
using namespace DrelkAssets::Utilities;

namespace {

void AddAnalytics(Scene& scene) {
    SceneObject& firebase = scene.Add("Firebase");
    firebase.Add<FirebaseManager>();
    firebase.Add<FirebaseCrashlyticsManager>();
    scene.Add("GameAnalytics").Add<GameAnalyticsManager>();
    scene.Add("Tenjin").Add<TenjinManager>().apiKey = ServiceSettings::TenjinKey();
}

// Puts a client on the shared holder and links it to the player record, so a Client type must have
// a playerDataSo field. The reference it returns lets the caller keep the client and set what is
// special to its type.
template <class Client>
Client& AddClient(SceneObject& holder) {
    auto& client = holder.Add<Client>();
    client.playerDataSo = PlayerRecord();
    return client;
}

void AddBackend(Scene& scene) {
    SceneObject& holder = scene.Add("Backend");
    auto& backend = holder.Add<DataBaseMaster>();
    backend.playerApi = AddClient<PlayerApi>(holder);
    backend.levelResultApi = AddClient<LevelResultApi>(holder);
    backend.globalEventApi = AddClient<GlobalEventApi>(holder);
    backend.purchaseApi = AddClient<PurchaseApi>(holder);
    // Goes through the link that the line before has set, so the two must stay in this order. The
    // same holds for the leaderboard's profile below.
    backend.purchaseApi->playMatch3Holder = LevelHolder();
    backend.leaderBoardWeeklyApi = AddClient<LeaderBoardWeeklyApi>(holder);
    backend.leaderBoardWeeklyApi->profileSo = PlayerProfile();
    holder.Add<PlayerDataManager>().playerDataHolderSo = PlayerRecord();
}

// The topic picks both texts and the days become hours: "Gift" with 2 gives "Reminder/Gift/Title",
// "Reminder/Gift/Body" and 48.
NotificationScheduler_Preset::NotificationData Reminder(const std::string& topic, int daysAhead) {
    constexpr int kHoursPerDay = 24;
    return {"Reminder/" + topic + "/Title", "Reminder/" + topic + "/Body", daysAhead * kHoursPerDay};
}

void AddReminders(Scene& scene) {
    SceneObject& holder = scene.Add("Notifications");
    auto& manager = holder.Add<NotificationManager>();
    // The start-up scene asks, once its title has faded in.
    manager.requestAuthorizationAtStart = false;
    manager.accentColor = Theme::kTurquoise;

    auto& evenings = holder.Add<NotificationScheduler_Preset>();
    // The hour is on the 24-hour clock. The delays below come out as 24, 48, 72, 120 and 168
    // hours, which are whole days.
    evenings.referenceHour = 19;
    evenings.maxRandomDelay = 45;
    evenings.notifications = {Reminder("Hearts", 1), Reminder("Gift", 2), Reminder("Tea", 3), Reminder("Puppy", 5),
                              Reminder("Blossom", 7)};
}

}  // namespace

void AddPersistentServices(Scene& scene) {
    AddAnalytics(scene);
    AddBackend(scene);
    AddReminders(scene);
}

void RegisterServiceLoadHooks() {
    Application::BeforeFirstScene.AddStatic(SaveTimeScriptable::ResetAllRuntimeState);
    Application::BeforeFirstScene.AddStatic(LogManager::OnBeforeSceneLoad);
    Application::BeforeFirstScene.AddStatic(AppMetricaManager::Initialize);
    Application::BeforeFirstScene.AddStatic(MetrixManager::Initialize);
    // The routes are subscribed for the time before the first scene, so that they are known by the
    // time clients in that scene send a request.
    Application::BeforeFirstScene.AddStatic(AddStandInBackendRoutes);
    // The lambda puts off the call to Wallet() until the event fires. Passing the wallet directly
    // would define it, with its counters and boosters, while the hooks are still being registered.
    Application::BeforeFirstScene.AddStatic([] { OwedResources::PayAll(Wallet()); });

    Application::AfterFirstScene.AddStatic(OnlineServicesInitializer::AddToScene);
    Application::AfterFirstScene.AddStatic(TargetFrameRateSetter::SetFrameRate);
    Application::AfterFirstScene.AddStatic(DefaultLanguageSetter::Initialize);
}
