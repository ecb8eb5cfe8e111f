#pragma once

#include "platform/core/Event.hpp"
#include "platform/core/Lists.hpp"
#include "platform/scene/Assets.hpp"

class SaveIntScriptable;
class SaveStringScriptable;
class Sprite;

/// The player's public face: an avatar, a frame and a name. It also makes up faces and names for rivals.
class ProfileScriptable : public Asset {
public:
    std::vector<Ref<Sprite>> frameSprites;
    std::vector<Ref<Sprite>> avatarSprites;
    std::vector<std::string> defaultRankNames;
    Ref<SaveIntScriptable> saveIntFrameIndex;
    Ref<SaveIntScriptable> saveIntAvatarIndex;
    Ref<SaveStringScriptable> saveStringProfileName;
    /// Raised when the avatar or the frame is set.
    Event<> OnChangeProfileEvent;

    int FrameCount() const { return Lists::Count(frameSprites); }
    int AvatarCount() const { return Lists::Count(avatarSprites); }

    int PlayerFrameIndex() const;
    int PlayerAvatarIndex() const;
    void SetFrameIndex(int index);
    void SetAvatarIndex(int index);
    /// A player who has chosen no name is given one on the first read.
    std::string ProfileName();
    void SetProfileName(std::string name);
    /// A name that the game made up for someone who never chose one, spelt as the reader's language spells it; any
    /// other name as it was given.
    static std::string ShownName(const std::string& name);

    // Indices come from the backend too, and are clamped.
    Ref<Sprite> GetSpriteFrame(int index) const;
    Ref<Sprite> GetSpriteAvatar(int index) const;
    Ref<Sprite> GetRandomAvatarSprite(int index) const { return GetSpriteAvatar(index); }

    int GetRandomFrameIndex() const;
    int GetRandomAvatarIndex() const;
    std::string GetRandomRankName(const std::vector<std::string>& blockedNames = {}) const;
};
