#pragma once

#include "content/theme/Box.hpp"
#include "shop/ads/AdDisplayers.hpp"
#include "shop/ads/MergeAdScriptable.hpp"

class Scene;

/// When ads may be offered, and the record of those watched.
MergeAdScriptable& AdRules();

/// Publishes the engines, makes the manager once the first scene is open, and gives the stand-in networks their card.
void InstallAds();

/// For the home scene: the interstitial that may show as it opens.
void AddInterstitialAd(Scene& scene);

/// An icon that shows what an ad pays.
AdRewardDisplayer& AddAdReward(SceneObject& parent, Widgets::Box box, std::vector<AdRewardDisplayResource> rewards);
