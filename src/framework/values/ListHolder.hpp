#pragma once

#include "platform/storage/JsonRecord.hpp"

#include <vector>

namespace DrelkAssets::Utilities {

/// Lets a list be passed or saved as one record.
template <class T>
struct ListHolder {
    std::vector<T> list;

    const std::vector<T>& List() const { return list; }

    JSON_RECORD(list)
};

}  // namespace DrelkAssets::Utilities
