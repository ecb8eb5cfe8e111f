/*
 * Declares the calls through which game code reports milestones, level progress, resources and ad
 * impressions. All of them are static and the class holds no state of its own; whether a service
 * is ready is asked at each call. The enumerations are the game's own, and the Convert methods
 * translate them into the vendor's types or into text, so callers need no vendor header.
 */
#pragma once

#include "platform/storage/Json.hpp"

#include <string>
#include <string_view>

// Declared without their entries, which is enough for the return types below. Their definitions
// must keep the default underlying type, int, to match.
enum class GAProgressionStatus;
enum class GAResourceFlowType;

namespace DrelkAssets::Analytics {

/// Named values that go with an event, in order: `{{"Score", 3}, {"UserId", UserId::Value()}}`.
using CustomFields = Json::Members;

/// The game's one entry for analytics. It gives each report the form of every service that is up; nothing is queued for
/// a service that is not.
class AnalyticsManager {
public:
    // The numbers are used as indices into a table of names and are cast to the GameAnalytics
    // enumeration. A new entry has to be added to both, at the same number.
    enum class ProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };
    // Bound to its name table and to GAResourceFlowType in the same way.
    enum class ResourceFlowType { Undefined = 0, Source = 1, Sink = 2 };
    // The entries' names are sent to Firebase as "ad_format", so renaming one in the table changes
    // the reported data.
    enum class AdType { Undefined = 0, Banner = 1, Interstitial = 2, Rewarded = 3 };
    enum class AdValuePrecisionType { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };

    /// A milestone whose parts are separated by ':', to all services.
    static void TrackDesignEvent(std::string_view eventName);

    /// A progression of one, two or three parts, each without and with a score.
    static void TryTrackProgressionEvent_GameAnalytics(ProgressionStatus status, std::string progression01,
                                                       CustomFields customFields = {}, bool mergeFields = false);
    // An int after the last part selects a form with a score. A score of 0 is still sent as a
    // score; to send none, use the form without it.
    static void TryTrackProgressionEvent_GameAnalytics(ProgressionStatus status, std::string progression01, int score,
                                                       CustomFields customFields = {}, bool mergeFields = false);
    static void TryTrackProgressionEvent_GameAnalytics(ProgressionStatus status, std::string progression01,
                                                       std::string progression02, CustomFields customFields = {},
                                                       bool mergeFields = false);
    static void TryTrackProgressionEvent_GameAnalytics(ProgressionStatus status, std::string progression01,
                                                       std::string progression02, int score,
                                                       CustomFields customFields = {}, bool mergeFields = false);
    static void TryTrackProgressionEvent_GameAnalytics(ProgressionStatus status, std::string progression01,
                                                       std::string progression02, std::string progression03,
                                                       CustomFields customFields = {}, bool mergeFields = false);
    static void TryTrackProgressionEvent_GameAnalytics(ProgressionStatus status, std::string progression01,
                                                       std::string progression02, std::string progression03, int score,
                                                       CustomFields customFields = {}, bool mergeFields = false);
    // The custom fields travel together under "Info", with the level beside them as "Level".
    static void TryTrackProgressionEvent_AppMetrica(ProgressionStatus status, std::string_view progression01,
                                                    const CustomFields& customFields = {});
    // The custom fields become parameters of the event itself. Those of a kind that is not
    // accepted are left out with a warning.
    static void TryTrackProgressionEvent_Firebase(ProgressionStatus status, std::string_view progression01,
                                                  const CustomFields& customFields = {});
    // Sends a name made of status and level, and so takes no custom fields.
    static void TryTrackProgressionEvent_Tenjin(ProgressionStatus status, std::string_view progression01);

    /// To GameAnalytics only.
    static void TrackResourceEvent(ResourceFlowType flowType, std::string_view currency, float amount,
                                   std::string_view itemType, std::string_view itemId);

    /// To Firebase only.
    static void TrackAdImpressionEvent(std::string_view platform, std::string_view source, std::string_view adUnitId,
                                       AdType adType, double value, std::string_view currencyCode,
                                       AdValuePrecisionType precisionType);
    // For callers that already have the ad's format as text. It is sent unchanged, without a check
    // against AdType.
    static void TrackAdImpressionEvent(std::string_view platform, std::string_view source, std::string_view adUnitId,
                                       std::string_view adType, double value, std::string_view currencyCode,
                                       AdValuePrecisionType precisionType);

    // The conversions are public because helper functions outside the class use some of them too.
    static GAProgressionStatus ConvertProgressionStatus_GA(ProgressionStatus status);
    static std::string ConvertProgressionStatusToString(ProgressionStatus status);
    static GAResourceFlowType ConvertResourceFlowType(ResourceFlowType flowType);
    static std::string DictionaryToJsonString(CustomFields dictionary);
};

}  // namespace DrelkAssets::Analytics
