/*
 * Saves dates as text in one fixed pattern and reads them by trying that pattern first, then two
 * that put the year first.
 */
#include "framework/utilities/DateTimeHelper.hpp"

#include "platform/storage/KeyValueStore.hpp"

namespace DrelkAssets::Utilities::DateTimeHelper {
namespace {

constexpr const char* kSavedPattern = "MM/dd/yyyy HH:mm:ss";

}  // namespace

void Set(std::string_view key, DateTime value) {
    SaveStore().SetString(key, value.ToString(kSavedPattern));
}

DateTime Get(std::string_view key, DateTime defaultValue) {
    const std::string text = SaveStore().GetString(key);
    for (const char* pattern : {kSavedPattern, "yyyy/MM/dd HH:mm:ss", "yyyy-MM-dd HH:mm:ss"}) {
        // The text names no time zone, so the kind stays unspecified. Fractions of a second are
        // lost in saving.
        if (const auto date = DateTime::ParseExact(text, pattern, DateTimeKind::Unspecified)) {
            return *date;
        }
    }
    return defaultValue;
}

}  // namespace DrelkAssets::Utilities::DateTimeHelper
