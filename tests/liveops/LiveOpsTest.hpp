#pragma once

#include "content/SceneNames.hpp"
#include "content/liveops/LiveOps.hpp"
#include "content/match3/LevelAssets.hpp"
#include "content/services/Economy.hpp"
#include "content/services/PersistentServices.hpp"
#include "content/services/Player.hpp"
#include "framework/prefs/PrefTime.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Services.hpp"
#include "platform/net/CurlTransport.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/storage/SettingsFile.hpp"
#include "platform/text/Text.hpp"
#include "services/player/PlayerDataHolderScriptable.hpp"
#include "services/wallet/ResourceHolderScriptable.hpp"
#include "support/HomeTest.hpp"
#include "support/LoopbackServer.hpp"

#include <chrono>
#include <thread>

/// The home scene with the events, and a real server for their backend.
class LiveOpsTest : public HomeTest {
protected:
    LiveOpsTest() {
        setUpScene = [](Scene& scene, const HomeScreens& screens) {
            AddPersistentServices(scene);
            AddLiveOps(scene, screens);
        };
    }

    /// The game hangs up first, or the server would wait for it.
    ~LiveOpsTest() override { runtime.reset(); }

    /// Starts the game anew, with no event on offer but the named one.
    void Launch(int levelNum, std::string_view offered = {}) {
        Restart();
        Services::Provide<HttpTransport>(std::make_unique<CurlTransport>());
        SettingsFile::Current().Set("backend.url", server.Url());
        const DateTime never = DateTime::UtcNow().AddDays(1000);
        PrefTime::Get("DailyRewardLastClaim").SetTargetUtc(never);
        for (const std::string event : {"CarpetRace", "SevenTrials"}) {
            if (event != offered) {
                PrefTime::Get(event + "TimeStart").SetTargetUtc(never);
            }
        }
        OpenHome(levelNum);
    }

    /// Loads the home scene again, as after a level.
    void ComeHome(bool isWin, float seconds = 3) {
        LevelHolder().OnStartLevel();
        PlayerRecord().LastLevelResult = PlayerLevelResult{.isWin = isWin};
        Scenes::Load(SceneNames::kHome);
        StepSeconds(seconds);
    }

    static void Advance(double hours) { ManualClock::Current().Advance(TimeSpan::FromHours(hours)); }
    static int Gems() { return Wallet().GetAmount(ShopEnum::Gem); }
    static std::string TextOf(std::string_view name) { return Named(name).Get<Text>().text; }

    /// Plays until the condition holds. The limit is in the machine's time, which is what the network follows.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            StepFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }

    [[nodiscard]] bool ServerHears(std::string_view fragment) {
        return PlayUntil([&] {
            return std::ranges::any_of(server.Requests(), [&](const auto& request) {
                return request.body.find(fragment) != std::string::npos;
            });
        });
    }

    LoopbackServer server;
};
