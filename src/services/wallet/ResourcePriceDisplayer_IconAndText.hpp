#pragma once

#include "framework/utilities/ISceneObject.hpp"
#include "platform/core/Color.hpp"
#include "platform/scene/Component.hpp"

class Image;
class IResource;
class Text;

/// Something that shows a price in a resource.
class IResourcePriceDisplayer : public ISceneObject {
public:
    virtual Ref<IResource> Resource() const = 0;
    virtual void SetResource(Ref<IResource> resource) = 0;
    virtual int Price() const = 0;
    virtual void SetPrice(int price) = 0;
};

/// A price beside its currency's icon, coloured by whether the player can pay it.
class ResourcePriceDisplayer_IconAndText : public Component, public IResourcePriceDisplayer {
public:
    Ref<Image> resourceIcon;
    Ref<Text> priceText;
    Color priceTextColor_hasResource;
    Color priceTextColor_hasNotResource;
    /// {0} stands for the price and {1} for what the player has.
    std::string priceString = "{0}";
    std::string freePriceString = "{0}";
    bool abbreviateValues = false;

    SceneObject& GetSceneObject() const override { return Object(); }
    Ref<IResource> Resource() const override { return _resource; }
    void SetResource(Ref<IResource> resource) override;
    int Price() const override { return _price; }
    void SetPrice(int price) override;

private:
    void Refresh();
    std::string NumberText(int number) const;

    Ref<IResource> _resource;
    int _price = 0;
};
