#pragma once

#include "platform/scene/Assets.hpp"
#include "platform/scene/Component.hpp"
#include "platform/text/LocalizedString.hpp"

class Animator;
class Sprite;

// The data of spoken scenes: who can speak, and what they say. Nothing in the game plays one.

enum class CharacterEmotion { Idle, Glad, Sad, Angry, Surprised };

struct CharacterInfo {
    int id = 0;
    LocalizedString displayName;
    Ref<Sprite> portrait;
    /// A template whose states act the emotions.
    Ref<Animator> animatorController;
    std::vector<CharacterEmotion> emotions;
};

class CharacterPresentationScriptable : public Asset {
public:
    std::vector<CharacterInfo> _characterInfos;
};

struct DialogueLine {
    /// A character's id.
    int speaker = 0;
    LocalizedString text;
    CharacterEmotion emotion = CharacterEmotion::Idle;
    bool waitForClick = true;
    float autoAdvanceDelay = 0;
};

class DialogueSequenceScriptable : public Asset {
public:
    std::string usageNotes;
    std::vector<DialogueLine> lines;
};

/// Holds the cast of a scene. There is one at most.
class DialogueMaster : public Component {
public:
    static inline Ref<DialogueMaster> Instance;

    Ref<CharacterPresentationScriptable> characterPresentationScriptable;

    void StartShowDialogue() {}

    void HandleCreated() override {
        if (Instance) {
            Object().Destroy();
        } else {
            Instance = *this;
        }
    }
};

class DialogueDirector : public Component {};
