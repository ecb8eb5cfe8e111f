#pragma once

#include <string>

namespace DrelkAssets::PlatformBasedValue {

/// A setting that differs between the phone platforms. This game is made for Android.
template <class T>
struct PlatformBasedValue {
    T androidValue{};
    T iosValue{};

    const T& AndroidValue() const { return androidValue; }
    const T& iOSValue() const { return iosValue; }
    const T& CurrentValue() const { return androidValue; }
    operator const T&() const { return CurrentValue(); }
};

using PlatformBasedString = PlatformBasedValue<std::string>;

}  // namespace DrelkAssets::PlatformBasedValue
