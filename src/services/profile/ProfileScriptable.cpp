/*
 * Keeps the player's frame, avatar and name in saved values, and draws random ones for rivals.
 * Setting an index saves it and then raises OnChangeProfileEvent, so that views can redraw;
 * setting the name raises nothing. Made-up names are stored in one fixed form, which ShownName
 * recognises and translates only for display.
 */
#include "services/profile/ProfileScriptable.hpp"

#include "platform/core/Random.hpp"
#include "platform/text/Localization.hpp"
#include "services/saved/SavedValues.hpp"

#include <algorithm>

namespace {

/// Some rivals look as if they had never picked a name.
constexpr float kUnnamedRivalChance = 0.1f;

/// What a made-up name is saved as, before its number of four digits. It stays the same in every language, as the
/// name is shared.
constexpr std::string_view kUnnamedPrefix = "Player";
constexpr std::size_t kUnnamedDigits = 4;

// The lower bound of 1000 keeps the number at four digits, the length that ShownName looks for.
std::string RandomPlayerName() {
    return std::string(kUnnamedPrefix) + std::to_string(Random::Range(1000, 9999));
}

// With ten sprites, index 12 gives sprite 9 and index -1 gives sprite 0.
Ref<Sprite> AtClamped(const std::vector<Ref<Sprite>>& sprites, int index) {
    return sprites.at(static_cast<std::size_t>(Math::Clamp(index, 0, Lists::Count(sprites) - 1)));
}

}  // namespace

int ProfileScriptable::PlayerFrameIndex() const {
    return saveIntFrameIndex->intValue();
}

int ProfileScriptable::PlayerAvatarIndex() const {
    return saveIntAvatarIndex->intValue();
}

void ProfileScriptable::SetFrameIndex(int index) {
    saveIntFrameIndex->SetIntValue(index);
    // Raised after the save, because listeners read the index back from here.
    OnChangeProfileEvent.Raise();
}

void ProfileScriptable::SetAvatarIndex(int index) {
    saveIntAvatarIndex->SetIntValue(index);
    OnChangeProfileEvent.Raise();
}

std::string ProfileScriptable::ProfileName() {
    if (!saveStringProfileName->HasKey()) {
        SetProfileName(RandomPlayerName());
    }
    return saveStringProfileName->stringValue();
}

std::string ProfileScriptable::ShownName(const std::string& name) {
    // The min keeps substr from throwing on a name shorter than the prefix. "Player4821" leaves
    // "4821" and counts as made up; "Player12" leaves two digits and is returned unchanged.
    const std::string_view number = std::string_view(name).substr(std::min(name.size(), kUnnamedPrefix.size()));
    const bool isMadeUp = name.starts_with(kUnnamedPrefix) && number.size() == kUnnamedDigits &&
                          std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; });
    return isMadeUp ? Localization::Translate("Profile/Unnamed", {{"NUMBER", std::string(number)}}) : name;
}

void ProfileScriptable::SetProfileName(std::string name) {
    saveStringProfileName->SetStringValue(std::move(name));
}

Ref<Sprite> ProfileScriptable::GetSpriteFrame(int index) const {
    return AtClamped(frameSprites, index);
}

Ref<Sprite> ProfileScriptable::GetSpriteAvatar(int index) const {
    return AtClamped(avatarSprites, index);
}

int ProfileScriptable::GetRandomFrameIndex() const {
    return Random::Range(0, FrameCount());
}

int ProfileScriptable::GetRandomAvatarIndex() const {
    return Random::Range(0, AvatarCount());
}

std::string ProfileScriptable::GetRandomRankName(const std::vector<std::string>& blockedNames) const {
    std::vector<std::string> names = defaultRankNames;
    Random::Shuffle(names);
    if (Random::Value() < kUnnamedRivalChance) {
        return RandomPlayerName();
    }
    const auto isFree = [&](const std::string& name) { return !Lists::Contains(blockedNames, name); };
    // The list is already shuffled, so the first free name is a random one. When every name is
    // blocked, or the one found is empty, a made-up name takes its place.
    const auto name = std::ranges::find_if(names, isFree);
    return name == names.end() || name->empty() ? RandomPlayerName() : *name;
}
