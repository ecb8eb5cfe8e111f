#pragma once

#include <string>

/// The install identifier that analytics know a player by: a GUID, made on first use.
class UserId {
public:
    static constexpr const char* SaveKey = "userId";

    static std::string Value();
};
