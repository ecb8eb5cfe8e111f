#pragma once

#include "merge/catalogue/MergeItemInfoClass.hpp"
#include "shop/bundles/ShopResourceBundle.hpp"

#include <memory>

/// A merge item in stock, sold for coins. As a template it only says what to draw and how many of it.
struct ShopMergeBundle {
    CurrencyEnum currencyType = CurrencyEnum::Gem;
    int price = 0;
    /// In percent.
    int discount = 0;
    int level = 0;
    int openGridCellToUnlock = 0;
    /// How many are left.
    int numberToBuy = 0;
    MergeItemInfoClass itemInfo;

    bool IsLockToShow(int openGridCount) const { return openGridCount < openGridCellToUnlock; }
    std::shared_ptr<ShopMergeBundle> ShallowCopy() const { return std::make_shared<ShopMergeBundle>(*this); }

    JSON_RECORD(currencyType, price, discount, level, openGridCellToUnlock, numberToBuy, itemInfo)
};

/// Each entry is shared with the card that shows it, and is recognised by identity.
using ShopMergeStock = std::vector<std::shared_ptr<ShopMergeBundle>>;
