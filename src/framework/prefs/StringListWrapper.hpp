#pragma once

#include "platform/storage/JsonRecord.hpp"

#include <string>
#include <vector>

/// The record in which `PrefJson` saves a list of texts.
struct StringListWrapper {
    std::vector<std::string> items;

    JSON_RECORD(items)
};
