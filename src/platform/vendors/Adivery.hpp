#pragma once

#include "platform/core/Event.hpp"

#include <map>
#include <string>

/// Hears of every placement of the Adivery client; each event begins with the placement's id.
struct AdiveryListener : Referent {
    Event<const std::string&> OnRewardedAdLoaded;
    Event<const std::string&> OnInterstitialAdLoaded;
    /// With the reason.
    Event<const std::string&, const std::string&> OnError;
    /// With whether the reward was earned.
    Event<const std::string&, bool> OnRewardedAdClosed;
    Event<const std::string&> OnInterstitialAdClosed;
};

/// Stand-in for the Adivery ad client, which keeps a placement loaded by itself once it has been prepared.
class Adivery : public Referent {
public:
    bool isSupported = true;

    Adivery();
    static Adivery& Current();

    void Configure(const std::string& appId) { isConfigured_ = !appId.empty(); }
    void AddListener(AdiveryListener& listener) { listeners_.emplace_back(listener); }
    void RemoveListener(AdiveryListener& listener) { std::erase(listeners_, &listener); }

    void PrepareRewardedAd(const std::string& placementId) { placements_[placementId].isRewarded = true; }
    void PrepareInterstitialAd(const std::string& placementId) { placements_[placementId].isRewarded = false; }
    bool IsLoaded(const std::string& placementId) const;
    void Show(const std::string& placementId);

    /// Raises one event on every listener.
    template <class Event, class... Args>
    void Tell(Event AdiveryListener::* event, const Args&... args) const {
        for (const Ref<AdiveryListener>& listener : std::vector(listeners_)) {
            if (listener) {
                (*listener.*event).Raise(args...);
            }
        }
    }

private:
    enum class Stage { Empty, Loaded, Showing };

    struct Placement {
        bool isRewarded = false;
        Stage stage = Stage::Empty;
    };

    void LoadEmptyPlacements();

    std::vector<Ref<AdiveryListener>> listeners_;
    std::map<std::string, Placement> placements_;
    bool isConfigured_ = false;
};
