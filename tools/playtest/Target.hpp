#pragma once

#include "platform/scene/SceneObject.hpp"

#include <optional>
#include <set>

class Session;

/// Something that a script points at: an object on the screen, or a point of it.
class Target {
public:
    static constexpr const char* kHelp = R"(
A TARGET is an object that is active and on the screen, or a point:
  Play              the first object of that name ("quote names with blanks"; * at the end matches any ending)
  PlayMenu/Play     one that lies anywhere below another
  Card#2            the second that matches
  Card@0.1,-0.05    a point beside its middle, in fractions of the screen
  0.5,0.9           a point, in fractions of the screen from its top left corner
)";

    explicit Target(std::string_view text);

    const std::string& Text() const { return text_; }

    /// Null when no such object shows now.
    SceneObject* Find() const;
    std::optional<Vector2> Point() const;
    /// Whether a tap now would reach it. A control must be usable and not covered.
    bool IsReachable() const;

    // These wait as a player would, and throw PlaytestFailure when patience runs out.
    SceneObject& AwaitObject(Session& session) const;
    Vector2 AwaitPoint(Session& session) const;
    Vector2 AwaitReachable(Session& session) const;

private:
    bool Matches(const SceneObject& object) const;

    std::string text_;
    std::vector<std::string> names_;
    int ordinal_ = 1;
    /// In fractions of the screen, with y down.
    Vector2 offset_;
};

/// Where the middle of an object is, in screen pixels.
Vector2 ScreenPointOf(const SceneObject& object);
/// Whether a finger could come down there.
bool IsOnScreen(Vector2 point);

/// The active objects whose middle is on the screen and that are not faded out, depth first.
std::vector<SceneObject*> VisibleObjects();

/// What the texts on and below an object say, joined by blanks.
std::string TextOf(const SceneObject& object);

/// Whether a tap on the middle of the object would land on it or on one of its children.
bool IsUncovered(const SceneObject& object);

/// The buttons and other controls that a tap would work now; if `isWanted` is given, only those whose name it accepts.
std::vector<SceneObject*> UsableControls(const std::function<bool(const std::string& name)>& isWanted = {});

/// The names of the scene, and of the screens and menus that are open in it.
std::set<std::string> OpenScreens();

/// The names of every scene of the game, and of the screens and menus that the open scene holds, shown or not, and
/// that the templates defined so far would make. A screen made from a template is named after it.
std::set<std::string> KnownScreens();
