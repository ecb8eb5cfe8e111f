/*
 * Lists the choices for a vibration: the mode enums pick which settings apply, and the others name
 * the effect itself.
 */
#pragma once

namespace DrelkAssets::Haptics::Enums {

enum class PresetEnum { standard, pop, peek, nope };
enum class ImpactModeEnum { Heavy, Medium, Light, Rigid, Soft };
enum class NotificationModeEnum { Error, Success, Warning };

enum class ModeEnum { Preset, Custom, Haptics };
enum class AndroidModeEnum { Preset, Duration, Pattern, Haptics };
enum class iOSModeEnum { Preset, Impact, Notification, Haptics };
enum class HapticsModeEnum { Emphasis, Constant, Preset, Clip };

}  // namespace DrelkAssets::Haptics::Enums
