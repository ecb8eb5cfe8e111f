#pragma once

#include "platform/core/RunState.hpp"

#include <set>
#include <string>

/// The offers whose menus have opened by themselves in this run.
class ShopBundleSessionOpened {
public:
    /// Says whether this is the first time.
    static bool TryMarkOpened(const std::string& uid) { return !uid.empty() && OpenedUids->insert(uid).second; }
    static bool HasOpened(const std::string& uid) { return OpenedUids->contains(uid); }
    static void ResetOnPlay() { OpenedUids->clear(); }

private:
    static inline RunState<std::set<std::string>> OpenedUids;
};
