#pragma once

#include <functional>
#include <string>

/// An ad that the stand-in for an ad network wants on the screen.
struct TestAd {
    enum class Outcome { Watched, Skipped, Failed };

    std::string network;
    bool isRewarded = false;
    /// To be called once, when the ad has left the screen.
    std::function<void(Outcome)> finish;
};

/// What the stand-ins for the ad networks share: the screen that shows their ads, and whether they have any.
class TestAds {
public:
    /// Puts an ad on the screen. Without it every show fails.
    std::function<void(TestAd)> present;
    /// While this is false the networks load nothing, as when the device is offline.
    bool hasFill = true;

    static TestAds& Current();

    /// Presents the ad, and writes its beginning and its outcome in the journal under its network's name.
    void Show(TestAd ad) const;
};
