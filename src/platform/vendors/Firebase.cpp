/*
 * Journals analytics events and reported failures, and answers the dependency and instance id
 * requests through StandIn's queue.
 */
#include "platform/vendors/Firebase.hpp"

#include "platform/core/Failures.hpp"
#include "platform/core/Services.hpp"
#include "platform/device/Journal.hpp"
#include "platform/vendors/StandIn.hpp"

namespace {

constexpr const char* kSource = "Firebase";

class CrashReporter final : public Referent {
public:
    bool isFatal = false;

    // Subscribes on construction, so failures reach the journal only once this object exists. Both
    // Crashlytics functions get at it through Services.
    CrashReporter() { Failures::Reported.Add(*this, &CrashReporter::Report); }

private:
    void Report(const std::string& message) const {
        // The flag is read as each failure arrives, so changing it affects later failures only.
        Journal::Current().Record(kSource, "exception", {{"message", message}, {"fatal", isFatal}});
    }
};

}  // namespace

FirebaseApp& FirebaseApp::DefaultInstance() {
    return Services::Get<FirebaseApp>();
}

void FirebaseApp::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onFinished) {
    // The status is read when the answer runs, so a value set after the request is the one
    // delivered.
    StandIn::AnswerLater([onFinished = std::move(onFinished)] { onFinished(DefaultInstance().dependencyStatus); });
}

void FirebaseAnalytics::GetAnalyticsInstanceIdAsync(std::function<void(const std::string&)> onFinished) {
    StandIn::AnswerLater([onFinished = std::move(onFinished)] { onFinished(StandIn::IdentifierFor(kSource)); });
}

void FirebaseAnalytics::LogEvent(std::string_view name, Json::Members parameters) {
    Journal::Current().Record(kSource, "event", {{"name", name}, {"parameters", Json::Object(std::move(parameters))}});
}

bool Crashlytics::ReportUncaughtExceptionsAsFatal() {
    return Services::Get<CrashReporter>().isFatal;
}

void Crashlytics::SetReportUncaughtExceptionsAsFatal(bool isFatal) {
    Services::Get<CrashReporter>().isFatal = isFatal;
}
