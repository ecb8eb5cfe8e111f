/*
 * Holds the settings that describe one vibration, ready to be edited and played. Each level has a
 * mode that says which of its fields count, and the other fields keep their values unread.
 * `VibrationProperties` is the outermost level: it holds a preset, custom settings and a haptic
 * effect side by side, and `Vibrate` plays the one its mode names.
 */
#pragma once

#include "framework/haptics/VibrationEnums.hpp"
#include "platform/device/Vibrator.hpp"

#include <string>

namespace DrelkAssets::Haptics {

/// An effect of the haptic engine.
struct HapticsProperties {
    // Emphasis reads amplitude and frequency, and Constant reads the duration too. Preset reads
    // only `preset`, and Clip only `clip`.
    Enums::HapticsModeEnum mode = Enums::HapticsModeEnum::Emphasis;
    float amplitude = 0;
    float frequency = 0;
    /// In seconds.
    float duration = 0;
    HapticPreset preset = HapticPreset::Selection;
    std::string clip;

    bool IsEmphasis() const { return mode == Enums::HapticsModeEnum::Emphasis; }
    bool IsConstant() const { return mode == Enums::HapticsModeEnum::Constant; }
    // True for the two modes that use amplitude and frequency.
    bool IsEmphasisOrConstant() const { return IsEmphasis() || IsConstant(); }
    bool IsPreset() const { return mode == Enums::HapticsModeEnum::Preset; }
    bool IsClip() const { return mode == Enums::HapticsModeEnum::Clip; }
};

// For example, {0, 50, 50, 50} buzzes at once for 50 ms, rests for 50 ms and buzzes for another 50
// ms. To start with a buzz, the first entry must be 0.
struct AndroidPattern {
    /// Milliseconds, alternately off and on, beginning with off.
    std::vector<std::int64_t> pattern;
};

// The mode picks one of the four fields below it. With the defaults that is the standard preset,
// so a duration or a pattern has no effect until the mode is changed to match.
struct AndroidProperties {
    Enums::AndroidModeEnum mode = Enums::AndroidModeEnum::Preset;
    Enums::PresetEnum preset = Enums::PresetEnum::standard;
    /// In milliseconds.
    std::int64_t duration = 0;
    AndroidPattern pattern;
    HapticsProperties hapticsProperties;

    bool IsPreset() const { return mode == Enums::AndroidModeEnum::Preset; }
    bool IsDuration() const { return mode == Enums::AndroidModeEnum::Duration; }
    bool IsPattern() const { return mode == Enums::AndroidModeEnum::Pattern; }
    bool IsHaptics() const { return mode == Enums::AndroidModeEnum::Haptics; }
};

struct iOSProperties {
    Enums::iOSModeEnum mode = Enums::iOSModeEnum::Preset;
    Enums::PresetEnum preset = Enums::PresetEnum::standard;
    Enums::ImpactModeEnum impactMode = Enums::ImpactModeEnum::Heavy;
    Enums::NotificationModeEnum notificationMode = Enums::NotificationModeEnum::Error;
    HapticsProperties hapticsProperties;

    bool IsPreset() const { return mode == Enums::iOSModeEnum::Preset; }
    bool IsImpact() const { return mode == Enums::iOSModeEnum::Impact; }
    bool IsNotification() const { return mode == Enums::iOSModeEnum::Notification; }
    bool IsHaptics() const { return mode == Enums::iOSModeEnum::Haptics; }
};

struct CustomProperties {
    AndroidProperties androidProperties;
    // The type is written with its namespace because the member has the same name and would
    // otherwise change what that name means inside the struct.
    Haptics::iOSProperties iOSProperties;
};

/// What to play: a preset, something of one's own for each system, or an effect of the haptic engine.
struct VibrationProperties {
    // An object left at its defaults plays the standard preset.
    Enums::ModeEnum mode = Enums::ModeEnum::Preset;
    Enums::PresetEnum preset = Enums::PresetEnum::standard;
    CustomProperties customProperties;
    // Read when the mode here is Haptics. The haptic effect inside the Android settings is a
    // separate one, reached through the Custom mode.
    HapticsProperties hapticsProperties;

    bool IsPreset() const { return mode == Enums::ModeEnum::Preset; }
    bool IsCustom() const { return mode == Enums::ModeEnum::Custom; }
    bool IsHaptics() const { return mode == Enums::ModeEnum::Haptics; }

    /// Does nothing while there is no `VibrationManager`.
    void Vibrate() const;
};

}  // namespace DrelkAssets::Haptics
