#pragma once

#include "platform/core/Services.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

/// The run's one handle for each key. Handles stay valid for the whole run, also once the table has forgotten them.
template <class Handle>
class PrefCache {
public:
    static PrefCache& Current() { return Services::Get<PrefCache>(); }

    /// The key's handle; `fresh` becomes it on the first request.
    Handle& Get(const std::string& key, Handle fresh) {
        Handle*& handle = byKey_[key];
        if (!handle) {
            handle = handles_.emplace_back(std::make_unique<Handle>(std::move(fresh))).get();
        }
        return *handle;
    }

    void Clear() { byKey_.clear(); }

private:
    std::map<std::string, Handle*> byKey_;
    std::vector<std::unique_ptr<Handle>> handles_;
};
