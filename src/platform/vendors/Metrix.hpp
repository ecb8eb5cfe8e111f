#pragma once

#include <functional>
#include <string>
#include <string_view>

/// Stand-in for the Metrix attribution client: events become lines in the journal, under "Metrix".
class Metrix {
public:
    static void SetCustomUserId(std::string_view userId);
    /// The listener is given the service's own id for this user on a later frame.
    static void SetUserIdListener(std::function<void(const std::string&)> listener);
    static void NewEvent(std::string_view identifier);
};
