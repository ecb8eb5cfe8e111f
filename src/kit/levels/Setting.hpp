#pragma once

#include "platform/core/Ref.hpp"
#include "platform/core/RunState.hpp"
#include "platform/scene/Component.hpp"

class ClipPlayer;
class Image;
class Sprite;

namespace Kit {

/// The kit's settings menu: a gear that opens and closes it, and switches for vibration and sound that are saved
/// under keys of their own, apart from the game's settings, and that game code reads from `isVibrationOn` and
/// `isSoundOn`.
class Setting final : public Component {
public:
    static constexpr const char* vibrationKey = "Vibrate";
    static constexpr const char* soundKey = "Sound";
    static constexpr const char* kOpenClip = "Setting_Open";
    static constexpr const char* kCloseClip = "Setting_Close";

    Ref<Image> vibrationIcon;
    Ref<Image> soundIcon;
    Ref<Sprite> vibrateOff;
    Ref<Sprite> vibrateOn;
    Ref<Sprite> soundOff;
    Ref<Sprite> soundOn;
    /// Plays the menu's opening and closing.
    Ref<ClipPlayer> anim;
    bool isOpen = false;

    // On, as on a new install, until a settings menu has read the save.
    static inline RunState<bool> isVibrationOn{true};
    static inline RunState<bool> isSoundOn{true};

    void OnGearClick();
    void OnVibrateClick();
    void OnSoundClick();

private:
    void HandleCreated() override;
    void ShowSwitches() const;
};

}  // namespace Kit
