#pragma once

#include "platform/core/RunState.hpp"

#include <string>

/// Tells Metrix the install id before the first scene, and keeps the id that Metrix has for this user.
class MetrixManager {
public:
    static void Initialize();
    /// Empty until it has arrived.
    static const std::string& UserId() { return *userId_; }

private:
    static void UserIdListener(const std::string& userId) { *userId_ = userId; }

    static inline RunState<std::string> userId_;
};
