/*
 * Runs the menu's gear and its two switches. A click on a switch flips the shared state, saves it
 * and then redraws both icons from that state. HandleCreated reads the save into the state before
 * it draws them.
 */
#include "kit/levels/Setting.hpp"

#include "platform/animation/ClipPlayer.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "platform/ui/Image.hpp"

namespace Kit {

namespace {

constexpr int kOn = 1;
constexpr int kOff = 0;

bool ReadSwitch(const char* key) {
    // A key that was never saved reads as on, and any stored number but 1 reads as off.
    return SaveStore().GetInt(key, kOn) == kOn;
}

void SaveSwitch(const char* key, bool isOn) {
    SaveStore().SetInt(key, isOn ? kOn : kOff);
}

void ShowSwitch(const Ref<Image>& icon, bool isOn, const Ref<Sprite>& on, const Ref<Sprite>& off) {
    if (icon) {
        icon->sprite = isOn ? on : off;
    }
}

}  // namespace

void Setting::HandleCreated() {
    isOpen = false;
    *isVibrationOn = ReadSwitch(vibrationKey);
    *isSoundOn = ReadSwitch(soundKey);
    ShowSwitches();
}

void Setting::OnGearClick() {
    if (anim) {
        // Here `isOpen` still tells how the menu stood before the click, so the flip has to come
        // after.
        anim->Play(isOpen ? kCloseClip : kOpenClip);
    }
    isOpen = !isOpen;
}

void Setting::OnVibrateClick() {
    *isVibrationOn = !*isVibrationOn;
    SaveSwitch(vibrationKey, *isVibrationOn);
    ShowSwitches();
}

void Setting::OnSoundClick() {
    *isSoundOn = !*isSoundOn;
    SaveSwitch(soundKey, *isSoundOn);
    ShowSwitches();
}

void Setting::ShowSwitches() const {
    ShowSwitch(vibrationIcon, *isVibrationOn, vibrateOn, vibrateOff);
    ShowSwitch(soundIcon, *isSoundOn, soundOn, soundOff);
}

}  // namespace Kit
