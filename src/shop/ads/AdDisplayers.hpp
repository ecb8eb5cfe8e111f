#pragma once

#include "framework/values/ScriptableValue.hpp"
#include "platform/scene/Component.hpp"
#include "services/wallet/ShopEnum.hpp"
#include "shop/ads/AdServices.hpp"

class Image;
class MergeAdScriptable;
class SpriteHolderScriptable;
class Text;

/// Shows an interstitial as the home scene opens, when one is due.
class AdInterstitialDisplayer : public Component {
public:
    Ref<MergeAdScriptable> mergeAdSo;
    Ref<Zyr::ScriptableValue::ScriptableScene> mainScene;

    void HandleStarted() override;

private:
    AdServiceInterstitial _adServiceInterstitial;
};

struct AdRewardDisplayResource {
    ShopEnum type = ShopEnum::Gem;
    int amount = 0;
};

/// Shows an ad's rewards in turn on its button.
class AdRewardDisplayer : public Component {
public:
    Ref<Image> icon;
    Ref<Text> amountText;
    std::vector<AdRewardDisplayResource> rewards;
    Ref<SpriteHolderScriptable> spriteHolder;

    void HandleEnabled() override;

private:
    Routine ShowInTurn();
};
