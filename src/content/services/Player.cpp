/*
 * Defines the player's record and profile as shared assets, and builds the views that show an
 * avatar in its frame. The profile holds the lists of avatar and frame sprites beside the saved
 * index of the chosen one, so the order of the name tables matters to saved games.
 * AddProfilePresenter wraps the view from AddProfileView in an object that can be animated.
 */
#include "content/services/Player.hpp"

#include "content/services/SavedValueAssets.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/UiRect.hpp"
#include "platform/ui/Image.hpp"
#include "services/profile/ProfileVisualPresenter.hpp"
#include "services/profile/ProfileVisualView.hpp"

namespace {

// The saved avatar index counts into the sprites made from this list, from 0 for the cat to 11 for
// the rose. Add new names at the end: a change of order would give players another picture than
// the one they chose.
constexpr std::array kAvatars{"cat", "fox",  "lion",    "rabbit", "puppy",  "panda",
                              "owl", "bear", "peacock", "tiger",  "parrot", "rose"};
// The saved frame index depends on this order in the same way, from 0 for gold to 7 for royal.
constexpr std::array kFrames{"gold", "turquoise", "cobalt", "grove", "pomegranate", "blossom", "night", "royal"};

/// In Latin letters, which are all that a player's own name may have.
constexpr std::array kRivalNames{"Arash",  "Azadeh", "Babak",   "Bahar", "Behnam", "Darya",   "Donya", "Elham",
                                 "Farhad", "Ghazal", "Hamid",   "Hasti", "Kamran", "Kian",    "Laleh", "Leila",
                                 "Mahsa",  "Maryam", "Mehdi",   "Mina",  "Nasrin", "Navid",   "Negar", "Nima",
                                 "Omid",   "Parisa", "Payam",   "Pooya", "Ramin",  "Reza",    "Roya",  "Saman",
                                 "Sara",   "Sepehr", "Setareh", "Shadi", "Shirin", "Siavash", "Sina",  "Soheil",
                                 "Tara",   "Yalda",  "Yasaman", "Ziba",  "Ali 74", "Aria 7",  "Baran", "Maman Goli"};

Image& AddLayer(SceneObject& view, std::string name) {
    SceneObject& layer = view.AddChild(std::move(name));
    layer.Rect().Stretch();
    auto& image = layer.Add<Image>();
    // Touches pass through the layer, so that it does not block a control that the view is part
    // of.
    image.raycastTarget = false;
    return image;
}

// Falls from the given height to 0 in 0.25 while growing to full size in the first 0.1, then
// squashes and recovers. The inserted clip counts its times from the landing, so its 0.08 falls at
// 0.33 of the whole clip and its 0.25 at 0.5.
Clip DropIn(float height) {
    constexpr float kLanding = 0.25f;
    return Clip("DropShow")
        .MoveByY({{0, height}, {kLanding, 0, Ease::In}})
        .ScaleBy({{0, 0}, {0.1f, 1, Ease::Out}})
        .Insert(kLanding, Clip().Squash({{0, 1}, {0.08f, 0.8f, Ease::Out}, {0.25f, 1}}));
}

}  // namespace

PlayerDataHolderScriptable& PlayerRecord() {
    return Assets::Define<PlayerDataHolderScriptable>("PlayerRecord", [](PlayerDataHolderScriptable& record) {
        record.saveStringPlayerUid = SavedString("PlayerUid");
    });
}

ProfileScriptable& PlayerProfile() {
    return Assets::Define<ProfileScriptable>("PlayerProfile", [](ProfileScriptable& profile) {
        // The table holds plain C strings. Declaring the loop variable as std::string is what
        // makes the + below join text.
        for (const std::string avatar : kAvatars) {
            profile.avatarSprites.push_back(Sprite::Named("ui/profile/avatar_" + avatar));
        }
        for (const std::string frame : kFrames) {
            profile.frameSprites.push_back(Sprite::Named("ui/profile/frame_" + frame));
        }
        // The weekly leaderboard draws its rivals from a copy of this list and uses each entry
        // once, so the list should stay longer than the 29 rivals wanted there. It has 48 names
        // now.
        profile.defaultRankNames.assign(kRivalNames.begin(), kRivalNames.end());
        profile.saveIntAvatarIndex = SavedInt("ProfileAvatar");
        profile.saveIntFrameIndex = SavedInt("ProfileFrame");
        profile.saveStringProfileName = SavedString("ProfileName");
    });
}

ProfileVisualView& AddProfileView(SceneObject& parent, Vector2 position, float size) {
    const auto build = [&](SceneObject& object) {
        object.Rect().Place(Anchor::kCenter, position, Vector2(size));
        auto& view = object.Add<ProfileVisualView>();
        view.avatarImage = AddLayer(object, "Avatar");
        // Added after the avatar, so that the frame lies over the picture.
        view.frameImage = AddLayer(object, "Frame");
        view.profileSO = PlayerProfile();
    };
    return SceneObject::Build("Profile view", &parent, build).Get<ProfileVisualView>();
}

ProfileVisualPresenter& AddProfilePresenter(SceneObject& parent, Vector2 position, float size) {
    const auto build = [&](SceneObject& object) {
        object.Rect().Place(Anchor::kCenter, position, Vector2(size));
        auto& presenter = object.Add<ProfileVisualPresenter>();

        // The animator has an object to itself, so that scaling the view does not fight with it.
        SceneObject& drop = object.AddChild("Drop");
        drop.Rect().Stretch();
        // The inner view sits at zero, because the outer object already stands at the asked
        // position and the offset would otherwise count twice.
        presenter.profileVisualView = AddProfileView(drop, {}, size);
        presenter.visualView = presenter.profileVisualView->Object();
        presenter.showAnimator = drop.Add<Animator>();
        presenter.showAnimator->Add(Clip("Idle"));
        // The height of the fall is the view's own size: a view of 200 starts 200 above its place.
        presenter.showAnimator->Add(DropIn(size));
    };
    return SceneObject::Build("Profile", &parent, build).Get<ProfileVisualPresenter>();
}
