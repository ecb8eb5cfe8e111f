#pragma once

#include "platform/core/Event.hpp"
#include "platform/scene/Assets.hpp"
#include "services/wallet/ShopEnum.hpp"

class BoosterData;
class BoosterData_CellExploder;
class BoosterData_ColumnExploder;
class BoosterData_RowExploder;
class BoosterData_Shuffle;
class SaveIntScriptable;
class SaveIntTimerScriptable;

/// Something that keeps the player's resources.
class ResourceHolder : public Asset {
public:
    /// Extends the kind's unlimited period by `minutes` and adds `count`. A negative count spends, unchecked.
    virtual void AddAmount(ShopEnum type, int count, int minutes) = 0;
    virtual int GetAmount(ShopEnum type) const = 0;
};

/// The wallet: it knows where each kind of resource is saved, and every grant and spend passes through it. What
/// changes reaches the disk by the end of the frame.
class ResourceHolderScriptable : public ResourceHolder {
public:
    /// Granted on the very first run.
    int startResourceGem = 0;
    int startResourceCoin = 0;

    Ref<SaveIntTimerScriptable> saveIntTimer_PowerupRocket;
    Ref<SaveIntTimerScriptable> saveIntTimer_PowerupDynamite;
    Ref<SaveIntTimerScriptable> saveIntTimer_PowerUpDiscoBall;
    Ref<SaveIntScriptable> saveIntGem;
    Ref<SaveIntScriptable> saveIntCoin;
    Ref<SaveIntTimerScriptable> saveIntTimer_heart;
    Ref<BoosterData_Shuffle> _boosterDataShuffle;
    Ref<BoosterData_CellExploder> _boosterDataCellExploder;
    Ref<BoosterData_ColumnExploder> _boosterDataColumn;
    Ref<BoosterData_RowExploder> _boosterDataRowExploder;

    /// Raised after every change. A kind that stands for several is raised after each of those.
    Event<ShopEnum> OnResourceChangeEvent;

    ShopEnum testShopEnum = ShopEnum::Gem;
    int testAmount = 0;

    void AddAmount(ShopEnum type, int count, int minutes) override;
    int GetAmount(ShopEnum type) const override;
    void TestChange() { AddCount(testShopEnum, testAmount); }

private:
    void AddCount(ShopEnum type, int count);
    void AddTimer(ShopEnum type, int minutes);

    // Each is null for a kind that is kept elsewhere.
    SaveIntScriptable* BalanceOf(ShopEnum type) const;
    SaveIntTimerScriptable* CounterOf(ShopEnum type) const;
    BoosterData* BoosterOf(ShopEnum type) const;
};
