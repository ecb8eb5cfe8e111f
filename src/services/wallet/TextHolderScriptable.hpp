#pragma once

#include "platform/scene/Assets.hpp"
#include "platform/text/LocalizedString.hpp"
#include "services/wallet/ShopEnum.hpp"

struct ShopResourceClass;

struct ResourceTextClass {
    ShopEnum _type = ShopEnum::Gem;
    LocalizedString _name;
};

/// The shared texts about resources: their names, their amounts, and the toasts around buying them.
class TextHolderScriptable : public Asset {
public:
    LocalizedString purchaseSucceededToast;
    LocalizedString purchaseFailedToast;
    std::vector<ResourceTextClass> resourceTextList;
    LocalizedString unknownString;

    LocalizedString shopAmountNormal;
    LocalizedString shopAmountHour;
    LocalizedString shopAmountMinute;
    LocalizedString shopAmountSecond;
    LocalizedString shopAmountMultiplier;
    /// What stands for the number in the amount texts.
    std::string shopAmountReplaceString;

    LocalizedString buttonTextStart;
    LocalizedString buttonTextFinished;
    LocalizedString notEnoughGemToast;
    LocalizedString noInternetToast;
    LocalizedString unlockAtLevelToast;

    LocalizedString GetResourceName(ShopEnum type) const;
    /// "500" for a currency, "×3" for a count of items, "2h" or "90m" for a period; translated.
    std::string GetResourceShowText(const ShopResourceClass& resourceInfo) const;
    std::string GetResourceShowText(ShopEnum type, int count, int minutes) const;
    /// "×3", translated, for so many of an item.
    std::string GetCountText(int count) const;
    /// The result is in logical order, like every text: the text component lays it out from right to left.
    static std::string FixReplaceText(const LocalizedString& term, std::string_view oldReplace,
                                      std::string_view newReplace);
};
