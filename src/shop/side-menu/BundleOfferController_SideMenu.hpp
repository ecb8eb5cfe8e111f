#pragma once

#include "platform/scene/Component.hpp"
#include "shop/bundles/ShopResourceBundle.hpp"

class BundleOfferBrainScriptable;
class BundleOfferView_SideMenu;

/// Each time that it is switched on, shows a banner for every bundle that its brains suggest.
class BundleOfferController_SideMenu : public Component {
public:
    std::vector<Ref<BundleOfferBrainScriptable>> offerBrains;
    Ref<BundleOfferView_SideMenu> viewPref;
    /// Optional: marks the banners' place while a screen is being laid out.
    Ref<SceneObject> editorImage;
    Ref<SceneObject> viewParent;

    void FindingBundles();
    void CreateView();

    void HandleEnabled() override;

private:
    std::vector<ShopResourceBundle> possibleBundles;
};
