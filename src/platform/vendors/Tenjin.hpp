#pragma once

#include <string>
#include <string_view>

/// Stand-in for the Tenjin attribution client: events become lines in the journal, under "Tenjin".
class Tenjin {
public:
    /// The run's client for that key.
    static Tenjin& GetInstance(std::string_view apiKey);

    void SetAppStoreType(std::string storeType) { storeType_ = std::move(storeType); }
    void Connect() const;
    std::string GetAnalyticsInstallationId() const;
    void SendEvent(std::string_view name) const;

private:
    bool hasApiKey_ = false;
    std::string storeType_ = "unspecified";
};
