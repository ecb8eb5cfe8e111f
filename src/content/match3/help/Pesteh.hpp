#pragma once

#include "platform/animation/Clip.hpp"

#include <string>

class CutoutCharacter;
class SceneObject;

/// The puppy of the help levels, about 2.8 units tall and standing on the origin of his object.
struct Pesteh {
    // His animations, which all loop.
    static constexpr const char* kSad = "sad";
    static constexpr const char* kShivering = "shivering";
    static constexpr const char* kGlad = "glad";
    static constexpr const char* kCheering = "cheering";

    SceneObject& root;
    CutoutCharacter& character;
    // What he wears goes on one of these: in sorting order 10 on the body, and 30 on the head.
    SceneObject& body;
    SceneObject& head;

    /// For timelines: he changes to an animation.
    Clip Feel(std::string animation) const;
    /// For timelines: he jumps in an arc and lands with a squash.
    Clip Jump(Vector2 from, Vector2 to) const;
};

Pesteh AddPesteh(SceneObject& parent, Vector2 position, int order, std::string animation);
