/*
 * Assembles a puppy from jointed sprites and gives him looping moods and a jump. AddPesteh builds
 * the limbs, adds the moods to his CutoutCharacter and returns a Pesteh that refers to the
 * finished objects. Feel and Jump play nothing themselves; they return clips for callers to place
 * on their timelines. The moods find limbs by path, such as Body/Head/Left/Ear, so limb names and
 * clip paths must change together.
 */
#include "content/match3/help/Pesteh.hpp"

#include "content/framework/Sounds.hpp"
#include "framework/audio/ScriptableAudio.hpp"
#include "platform/animation/CutoutCharacter.hpp"
#include "platform/render/SpriteRenderer.hpp"

using DrelkAssets::Audio::ScriptableAudio;

namespace {

constexpr const char* kGladFace = "story/help/pesteh/head_glad";
constexpr const char* kSadFace = "story/help/pesteh/head_sad";

SceneObject& AddLimb(SceneObject& parent, std::string name, std::string_view sprite, int order, Vector2 joint) {
    SceneObject& limb = AddSprite(parent, sprite, order, joint).Object();
    limb.SetName(std::move(name));
    return limb;
}

/// What every animation settles: his face, and how his ears and tail move.
Clip Mood(std::string name, const char* face, const Keyframes<>& ears, const Keyframes<>& tail) {
    Clip clip(std::move(name));
    clip.On("Body/Head").Sprites({{0, face}});
    clip.On("Body/Head/Left/Ear").RotateBy(ears).On("Body/Head/Right/Ear").RotateBy(ears);
    // Ends on the body, so a Squash or MoveBy chained after Mood moves the whole puppy until
    // another On.
    return clip.On("Body/Tail").RotateBy(tail).On("Body");
}

/// A quick motion, over and over for the length of a slow one.
Keyframes<> Repeated(const Keyframes<>& keys, int times) {
    Keyframes<> all;
    for (int i = 0; i < times; ++i) {
        // Later rounds drop their first key, which falls at the same moment as the last key before
        // it. A wave of 0.32 s repeated 5 times fills 1.6 s, as long as the glad mood's ear wave.
        // The keys must not be empty, as the last one gives the length of a round.
        const Keyframes<> round = Keys::After(keys.back().time * static_cast<float>(i), keys);
        all.insert(all.end(), round.begin() + (i > 0 ? 1 : 0), round.end());
    }
    return all;
}

void AddMoods(CutoutCharacter& character) {
    character.Add(Mood(Pesteh::kSad, kSadFace, Keys::Wave(2, 2.4f, -9), Keys::Wave(3, 2.4f, -35))
                      .Squash(Keys::Pulse(1, 0.97f, 2.4f))
                      .On("Body/Head")
                      .RotateBy(Keys::Wave(7, 2.4f)));
    character.Add(Mood(Pesteh::kShivering, kSadFace, Keys::Wave(3, 0.14f, -10), Keys::Wave(3, 0.14f, -40))
                      .MoveByX(Keys::Wave(0.025f, 0.14f)));
    character.Add(Mood(Pesteh::kGlad, kGladFace, Keys::Wave(5, 1.6f, 4), Repeated(Keys::Wave(20, 0.32f), 5))
                      .Squash(Repeated(Keys::Pulse(1, 0.975f, 0.8f), 2))
                      .On("Body/Head")
                      .RotateBy(Keys::Wave(6, 1.6f)));
    character.Add(Mood(Pesteh::kCheering, kGladFace, Keys::Pulse(0, 40, 0.6f), Repeated(Keys::Wave(24, 0.2f), 3))
                      .MoveByY({{0.08f, 0}, {0.32f, 0.7f, Ease::Out}, {0.56f, 0, Ease::In}})
                      .Squash({{0, 0.88f}, {0.2f, 1.07f}, {0.5f, 1}, {0.6f, 0.88f}}));
}

}  // namespace

Clip Pesteh::Feel(std::string animation) const {
    return Clip().At(0, character, &CutoutCharacter::Loop, std::move(animation));
}

Clip Pesteh::Jump(Vector2 from, Vector2 to) const {
    constexpr float kTakeOff = 0.12f;
    constexpr float kLanding = 0.62f;
    // The peak is 0.9 above the higher end: from y 1.6 to y 1.2 he rises to 2.5, and a jump on the
    // spot still leaves the ground.
    const float top = std::max(from.y, to.y) + 0.9f;
    // Positions are absolute, so the jump must start where he already stands. He touches down at
    // 0.62 s, but the squash runs on to 0.85 s.
    return Clip()
        .On(root)
        .PositionX({{kTakeOff, from.x}, {kLanding, to.x, Ease::Linear}})
        .PositionY({{kTakeOff, from.y}, {0.34f, top, Ease::Out}, {kLanding, to.y, Ease::In}})
        .Squash({{0, 1}, {kTakeOff, 0.85f}, {0.3f, 1.1f}, {kLanding, 1}, {0.7f, 0.86f}, {0.85f, 1}})
        .At(kTakeOff, Sound("ui/whoosh"), &ScriptableAudio::Play);
}

Pesteh AddPesteh(SceneObject& parent, Vector2 position, int order, std::string animation) {
    SceneObject& root = parent.AddChild("Pesteh");
    root.SetLocalPosition({position, 0});
    root.Add<SortingGroup>().sortingOrder = order;
    SceneObject& body = AddLimb(root, "Body", "story/help/pesteh/body", 1, {0, 0});
    AddLimb(body, "Tail", "story/help/pesteh/tail", 0, {0.55f, 0.5f});
    SceneObject& head = AddLimb(body, "Head", kSadFace, 20, {0, 1.4f});
    // The left side is the right one mirrored by its scale of -1, so one joint and one set of ear
    // keys serve both.
    for (const auto& [name, direction] : {std::pair{"Right", 1.0f}, {"Left", -1.0f}}) {
        SceneObject& side = head.AddChild(name);
        side.SetLocalScale({direction, 1, 1});
        AddLimb(side, "Ear", "story/help/pesteh/ear", 21, {0.62f, 1.24f});
    }

    auto& character = root.Add<CutoutCharacter>();
    AddMoods(character);
    character.startingAnimation = std::move(animation);
    return {root, character, body, head};
}
