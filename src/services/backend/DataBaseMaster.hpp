#pragma once

#include "services/backend/DataBaseClients.hpp"

/// The persistent holder of the backend's clients, and the host of the other requests that must outlive their scene.
/// Whoever reports through it skips the report when there is no `Instance`.
class DataBaseMaster : public Component {
public:
    static inline Ref<DataBaseMaster> Instance;

    Ref<PlayerApi> playerApi;
    Ref<LevelResultApi> levelResultApi;
    Ref<PurchaseApi> purchaseApi;
    Ref<GlobalEventApi> globalEventApi;
    Ref<LeaderBoardWeeklyApi> leaderBoardWeeklyApi;

    static std::string GetAppVersion();

    void HandleCreated() override;
};
