/*
 * Builds the texts that name a resource and say how much of it is granted. The kind and the
 * minutes decide which term is used, and every amount then goes through FixReplaceText, which puts
 * the number into the translated term.
 */
#include "services/wallet/TextHolderScriptable.hpp"

#include "platform/core/Strings.hpp"
#include "services/wallet/ShopResourceClass.hpp"

#include <algorithm>

LocalizedString TextHolderScriptable::GetResourceName(ShopEnum type) const {
    const auto entry = std::ranges::find(resourceTextList, type, &ResourceTextClass::_type);
    return entry == resourceTextList.end() ? unknownString : entry->_name;
}

std::string TextHolderScriptable::GetResourceShowText(const ShopResourceClass& resourceInfo) const {
    return GetResourceShowText(resourceInfo.type, resourceInfo.count, resourceInfo.minutes);
}

std::string TextHolderScriptable::GetResourceShowText(ShopEnum type, int count, int minutes) const {
    constexpr int kMinutesPerHour = 60;
    const auto fill = [this](const LocalizedString& term, int number) {
        return FixReplaceText(term, shopAmountReplaceString, std::to_string(number));
    };
    // Gems and coins show their count even if minutes are given.
    if (type == ShopEnum::Gem || type == ShopEnum::Coin) {
        return fill(shopAmountNormal, count);
    }
    // For other kinds time goes before count: 3 with 60 minutes shows only the hour.
    if (minutes < 1) {
        return GetCountText(count);
    }
    // 120 minutes use the hour term with 2, while 90 stay in the minute term as 90.
    return minutes % kMinutesPerHour == 0 ? fill(shopAmountHour, minutes / kMinutesPerHour)
                                          : fill(shopAmountMinute, minutes);
}

std::string TextHolderScriptable::GetCountText(int count) const {
    return FixReplaceText(shopAmountMultiplier, shopAmountReplaceString, std::to_string(count));
}

std::string TextHolderScriptable::FixReplaceText(const LocalizedString& term, std::string_view oldReplace,
                                                 std::string_view newReplace) {
    // The number goes in after translation, so each language can place it where its wording needs
    // it.
    return Strings::Replace(term.Translate(), oldReplace, newReplace);
}
