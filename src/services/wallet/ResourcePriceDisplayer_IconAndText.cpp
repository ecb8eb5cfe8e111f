/*
 * Shows a price and recolours it as the player's amount changes. SetResource moves the
 * subscription from the old resource to the new one. That call, SetPrice and the change event all
 * end in Refresh, which rebuilds the text and colour from the current state.
 */
#include "services/wallet/ResourcePriceDisplayer_IconAndText.hpp"

#include "framework/utilities/MathUtilities.hpp"
#include "platform/text/Text.hpp"
#include "services/wallet/ScriptableResource.hpp"

#include <fmt/core.h>

void ResourcePriceDisplayer_IconAndText::SetResource(Ref<IResource> resource) {
    if (resource == _resource) {
        return;
    }
    // The old resource is let go first, or its changes would go on refreshing this text.
    if (_resource) {
        _resource->CountChanged().RemoveAll(*this);
    }
    _resource = resource;
    if (_resource) {
        _resource->CountChanged().Add(*this, &ResourcePriceDisplayer_IconAndText::Refresh);
    }
    Refresh();
}

void ResourcePriceDisplayer_IconAndText::SetPrice(int price) {
    _price = price;
    Refresh();
}

void ResourcePriceDisplayer_IconAndText::Refresh() {
    // With no resource the amount counts as 0, so a positive price takes the colour for not having
    // enough.
    const int amount = _resource ? _resource->Count() : 0;
    const std::string& format = _price != 0 ? priceString : freePriceString;
    priceText->text = fmt::format(fmt::runtime(format), NumberText(_price), NumberText(amount));
    // Having exactly the price is enough.
    priceText->color = amount < _price ? priceTextColor_hasNotResource : priceTextColor_hasResource;
}

std::string ResourcePriceDisplayer_IconAndText::NumberText(int number) const {
    return abbreviateValues ? DrelkAssets::Utilities::MathUtilities::GetAbbreviatedString(number)
                            : std::to_string(number);
}
