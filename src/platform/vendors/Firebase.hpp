#pragma once

#include "platform/storage/Json.hpp"

#include <functional>
#include <string>
#include <string_view>

enum class DependencyStatus { Available, UnavailableMissing, UnavailableUpdateRequired, UnavailableOther };

/// Stand-in for the core of the Firebase client. Its libraries write to the journal, under "Firebase".
class FirebaseApp {
public:
    /// What the dependency check finds.
    DependencyStatus dependencyStatus = DependencyStatus::Available;

    static FirebaseApp& DefaultInstance();
    /// Answers on a later frame.
    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onFinished);
};

class FirebaseAnalytics {
public:
    /// Answers on a later frame.
    static void GetAnalyticsInstanceIdAsync(std::function<void(const std::string&)> onFinished);
    static void LogEvent(std::string_view name, Json::Members parameters = {});
};

/// Crash reporting: once it is set up, every exception that escapes the game's code is reported.
class Crashlytics {
public:
    static bool ReportUncaughtExceptionsAsFatal();
    static void SetReportUncaughtExceptionsAsFatal(bool isFatal);
};
