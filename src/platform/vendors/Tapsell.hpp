#pragma once

#include "platform/core/Event.hpp"

#include <map>
#include <string>

/// Stand-in for the Tapsell ad client. Each ad is requested, then shown once by the id of its response.
class Tapsell {
public:
    struct Error {
        std::string zoneId;
        std::string message;
    };

    using TextCallback = std::function<void(const std::string&)>;
    using ErrorCallback = std::function<void(const Error&)>;

    static Tapsell& Current();

    /// Succeeds with the network's name.
    void Initialize(const std::string& key, TextCallback onSuccess, TextCallback onFailure);
    /// Answers with a response id. The zone decides what kind of ad it is.
    void RequestAd(const std::string& zoneId, TextCallback onResponse, ErrorCallback onError);
    /// An ad that is watched to its end is rewarded and then closed.
    void ShowRewardedVideoAd(const std::string& responseId, Action onRewarded, Action onClosed, ErrorCallback onError);
    void ShowInterstitialAd(const std::string& responseId, Action onClosed, ErrorCallback onError);

private:
    std::map<std::string, std::string> zoneOfResponse_;
    int responseCount_ = 0;
};
