/*
 * Answers questions about the device and records requests to leave the game in the journal.
 * OpenUrl reads the address's scheme in lower case and compares it with a fixed list; an address
 * without a well-formed scheme yields an empty one, which is not on the list.
 */
#include "platform/device/Device.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/Services.hpp"
#include "platform/device/Journal.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unistd.h>

namespace {

/// The web's, the store's, and the stand-in store's of a desktop installation.
constexpr std::array<std::string_view, 4> kOpenableSchemes{"https", "http", "myket", "stand-in"};
// A scheme can be nearly as long as the address itself, so the log shows only its beginning.
constexpr std::size_t kLongestShownScheme = 16;

bool IsAsciiLetter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

/// In lower case; empty when the address does not begin with one.
std::string SchemeOf(std::string_view url) {
    const std::size_t colon = url.find(':');
    // The test for a missing colon must come first: it also catches empty text, on which `front`
    // may not be called.
    if (colon == std::string_view::npos || colon == 0 || !IsAsciiLetter(url.front())) {
        return {};
    }
    std::string scheme;
    for (const char character : url.substr(0, colon)) {
        const bool isDigit = character >= '0' && character <= '9';
        if (!IsAsciiLetter(character) && !isDigit && character != '+' && character != '-' && character != '.') {
            return {};
        }
        scheme += character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
    }
    return scheme;
}

bool IsOpenable(std::string_view url) {
    const std::string scheme = SchemeOf(url);
    return std::ranges::find(kOpenableSchemes, scheme) != kOpenableSchemes.end();
}

}  // namespace

Device& Device::Current() {
    return Services::Get<Device>();
}

int Device::MeasureMemoryMb() {
    constexpr std::int64_t kBytesPerMb = 1024 * 1024;
    // The product is formed in 64 bits, since bytes overflow an int: 1048576 pages of 4096 bytes
    // are 4294967296 bytes, or 4096 MB.
    return static_cast<int>(std::int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGE_SIZE) / kBytesPerMb);
}

bool Device::HasLaunchIntent(std::string_view applicationId) const {
    return std::ranges::find(installedApplications, applicationId) != installedApplications.end();
}

void Device::StartViewIntent(std::string_view uri) {
    Journal::Current().Record("intent", "view", {{"uri", uri}});
}

bool Device::OpenUrl(std::string_view url) {
    if (!IsOpenable(url)) {
        // The scheme alone: the rest of the address may hold anything.
        Log::Error("Refused to open an address of the scheme \"{}\"", SchemeOf(url).substr(0, kLongestShownScheme));
        return false;
    }
    Journal::Current().Record("intent", "open-url", {{"url", url}});
    return true;
}
