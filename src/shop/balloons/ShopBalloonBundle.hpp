#pragma once

#include "merge/catalogue/MergeItemInfoClass.hpp"
#include "platform/core/DateTime.hpp"
#include "platform/storage/JsonVector.hpp"

/// The product that sells any merge item of one level.
struct ShopBalloonProduct {
    std::string productId;
    int level = 0;

    JSON_RECORD(productId, level)
};

/// The offer inside one balloon: a copy of an item that the player has just merged.
struct ShopBalloonBundle {
    std::string uid;
    ShopBalloonProduct product;
    MergeItemInfoClass itemInfo;
    bool isOneTimeOffer = false;
    /// "yyyy-MM-dd HH:mm" in UTC. An unreadable one has passed.
    std::string end;
    Vector3 pos;
    int hourDuration = 1;

    DateTime EndTime() const;
    bool IsFinished() const { return EndTime() < DateTime::UtcNow(); }
    /// Counts its hours from now.
    void SetEndTime();

    JSON_RECORD(uid, product, itemInfo, isOneTimeOffer, end, pos, hourDuration)
};

struct ShopBalloonBundleList {
    std::vector<ShopBalloonBundle> list;

    JSON_RECORD(list)
};
