/*
 * Sends game events through the analytics managers and reads back, from the device journal, what
 * each service was given. StartServices brings up all the services and steps some frames; after
 * that a test tracks events and compares the journal entries as JSON text, where the order of keys
 * counts. The tests also cover starting twice, pausing and resuming, and a Firebase whose
 * dependencies are not available.
 */
#include "platform/core/Failures.hpp"
#include "platform/device/Journal.hpp"
#include "platform/vendors/Firebase.hpp"
#include "services/analytics/AnalyticsManager.hpp"
#include "services/analytics/AppMetricaManager.hpp"
#include "services/analytics/FirebaseManager.hpp"
#include "services/analytics/GameAnalyticsManager.hpp"
#include "services/analytics/TenjinManager.hpp"
#include "support/GameTest.hpp"

using DrelkAssets::Analytics::AnalyticsManager;
using Status = AnalyticsManager::ProgressionStatus;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class AnalyticsTest : public GameTest {
protected:
    void StartServices() {
        AppMetricaManager::Initialize();
        SceneObject::Build("Firebase", nullptr, [](SceneObject& root) {
            root.Add<FirebaseManager>();
            root.Add<FirebaseCrashlyticsManager>();
        });
        SceneObject::Create("GameAnalytics").Add<GameAnalyticsManager>();
        SceneObject::Build("Tenjin", nullptr, [](SceneObject& root) { root.Add<TenjinManager>().apiKey = "key"; });
        StepFrames(3);
    }

    static std::vector<std::string> Sent(std::string_view service, std::string_view event = "event") {
        std::vector<std::string> sent;
        for (const JournalEntry& entry : Journal::Current().Find(service, event)) {
            sent.push_back(entry.details.ToString());
        }
        return sent;
    }
};

}  // namespace

TEST_F(AnalyticsTest, ADesignEventTakesTheFormOfEachServiceThatIsUp) {
    // Sent before any service is up, so it must be missing from all four lists below.
    AnalyticsManager::TrackDesignEvent("TooEarly");
    StartServices();
    AnalyticsManager::TrackDesignEvent("a:b:c:d");

    EXPECT_THAT(Sent("GameAnalytics", "design"), ElementsAre(R"({"name":"a:b:c:d"})"));
    EXPECT_THAT(Sent("Firebase"), ElementsAre(R"({"name":"a_b_c_d","parameters":{}})"));
    EXPECT_THAT(Sent("Tenjin"), ElementsAre(R"({"name":"a:b:c:d"})"));

    // These follow the checks on the other services, whose lists they would lengthen. For
    // AppMetrica the first part is the name and the rest nest. A lone second part becomes a key
    // with null, as in Tutorial:1, while the colon that ends the last name adds an empty third
    // part, which becomes the value.
    for (const char* name : {"First_Open", "Tutorial:1", "Language:FirstStart:"}) {
        AnalyticsManager::TrackDesignEvent(name);
    }
    EXPECT_THAT(Sent("AppMetrica"),
                ElementsAre(R"({"name":"a","parameters":{"b":{"c":"d"}}})", R"({"name":"First_Open"})",
                            R"({"name":"Tutorial","parameters":{"1":null}})",
                            R"({"name":"Language","parameters":{"FirstStart":""}})"));
}

TEST_F(AnalyticsTest, AProgressionCarriesItsFieldsInOrder) {
    StartServices();
    CaptureLog();
    const DrelkAssets::Analytics::CustomFields fields{{"Score", 3}, {"Hard", true}, {"UserId", "u"}};
    AnalyticsManager::TryTrackProgressionEvent_AppMetrica(Status::Complete, "12", fields);
    // Firebase puts the fields beside Level, where AppMetrica nests them under Info. It takes no
    // booleans, so Hard is left out and a log line says so.
    AnalyticsManager::TryTrackProgressionEvent_Firebase(Status::Start, "12", fields);
    // A status outside the enumeration is still sent: it is journalled as 0 and logged as a blank.
    AnalyticsManager::TryTrackProgressionEvent_GameAnalytics(Status{7}, "12", "Hard", 3);

    EXPECT_THAT(Sent("AppMetrica"), ElementsAre(R"({"name":"LevelComplete","parameters":)"
                                                R"({"Level":"12","Info":{"Score":3,"Hard":true,"UserId":"u"}}})"));
    EXPECT_THAT(Sent("Firebase"),
                ElementsAre(R"({"name":"LevelStart_12","parameters":{"Level":"12","Score":3,"UserId":"u"}})"));
    EXPECT_THAT(Sent("GameAnalytics", "progression"),
                ElementsAre(R"({"status":0,"parts":["12","Hard"],"score":3,"fields":{},"mergeFields":false})"));
    EXPECT_THAT(logLines, Contains("Failed to add parameter \"Hard\" of type boolean!"));
    EXPECT_THAT(logLines, Contains("Tracked GameAnalytics progression event: 12 Hard, status:  ,score: 3"));
}

TEST_F(AnalyticsTest, SecondCopiesStartNothingAndEachResumeReconnects) {
    StartServices();
    StartServices();
    runtime->SetPaused(true);
    runtime->SetPaused(false);
    Failures::Report("a test");

    // One connection comes from the first start and one from the resume; the second copy adds
    // none. The exception, too, is recorded once, not once for each copy.
    EXPECT_EQ(Sent("Tenjin", "connect").size(), 2);
    EXPECT_THAT(Sent("Firebase", "exception"), ElementsAre(R"({"message":"a test","fatal":true})"));
    EXPECT_NE(FirebaseManager::InstanceId(), "");
    EXPECT_NE(AppMetricaManager::DeviceIdHash(), "");
    ExpectFailure("a test");
}

TEST_F(AnalyticsTest, FirebaseStaysDownWithoutItsDependencies) {
    // Has to be set before StartServices, since the managers look at it as they come up.
    FirebaseApp::DefaultInstance().dependencyStatus = DependencyStatus::UnavailableMissing;
    StartServices();
    AnalyticsManager::TrackDesignEvent("First_Open");

    EXPECT_THAT(Sent("Firebase"), IsEmpty());
    EXPECT_FALSE(Crashlytics::ReportUncaughtExceptionsAsFatal());
}
