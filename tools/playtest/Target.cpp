/*
 * Finds what a script points at among the objects of the scene. The constructor splits a target's
 * text once into names, ordinal and offset; Find then walks the scene tree afresh at each call, so
 * its answer holds only until the next frame. Point turns the object found into pixels, and the
 * Await methods repeat these questions through Session::WaitUntil, which plays frames in between.
 * The free functions tell what is visible, what a tap would hit and which screens are open.
 */
#include "playtest/Target.hpp"

#include "content/sample/SampleScenes.hpp"
#include "framework/screens/UiScreen.hpp"
#include "home/menus/InfoMenuMaster.hpp"
#include "home/queue/MergeMenu_Base.hpp"
#include "home/settings/MergeMenu_SettingsLanguage.hpp"
#include "merge/tester/MergeTester.hpp"
#include "platform/core/Strings.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Screen.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/scene/UiRect.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Control.hpp"
#include "platform/ui/ScreenPoints.hpp"
#include "platform/ui/UiEvents.hpp"
#include "playtest/Session.hpp"
#include "shop/ads/TestAdCard.hpp"
#include "shop/store/TestStoreEngine.hpp"

namespace {

std::optional<Vector2> ParsePair(std::string_view text) {
    const auto numbers = Strings::Split(text, ',');
    const auto x = Strings::ParseFloat(numbers.front());
    const auto y = Strings::ParseFloat(numbers.back());
    // For "0.5" front and back are the same part and both parse, so only the count refuses it.
    return numbers.size() == 2 && x && y ? std::optional(Vector2(*x, *y)) : std::nullopt;
}

/// Cuts what follows the last `mark` off `text`, and returns it.
std::optional<std::string_view> CutSuffix(std::string_view& text, char mark) {
    // The last mark counts, so "a#b#2" becomes "a#b" and "2". The result points into the same
    // characters as `text` and must not outlive them.
    const std::size_t at = text.rfind(mark);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view suffix = text.substr(at + 1);
    text = text.substr(0, at);
    return suffix;
}

bool HasName(const SceneObject& object, std::string_view pattern) {
    // "Card*" accepts "Card" as well as "Card12", and "*" alone accepts every name.
    return pattern.ends_with('*') ? object.Name().starts_with(pattern.substr(0, pattern.size() - 1))
                                  : object.Name() == pattern;
}

// Looks at the object itself, not at its parents. CollectShown never goes below a hidden object,
// and so hides all that hangs under it.
bool IsHidden(const SceneObject& object) {
    const auto* group = object.Find<CanvasGroup>();
    const auto* canvas = object.Find<Canvas>();
    return !object.IsActiveSelf() || (group && group->alpha <= 0) || (canvas && !canvas->IsEnabled());
}

bool IsOnScreen(const SceneObject& object) {
    // The leading :: is needed: without it the name would find this very overload, which takes an
    // object, and not the one for points.
    return ::IsOnScreen(ScreenPointOf(object));
}

// A parent comes before its children and siblings keep their order. This is the order in which the
// ordinal of "Card#2" counts.
void CollectShown(const std::vector<SceneObject*>& objects, std::vector<SceneObject*>& shown) {
    for (SceneObject* object : objects) {
        if (!IsHidden(*object)) {
            shown.push_back(object);
            CollectShown(object->Children(), shown);
        }
    }
}

std::vector<SceneObject*> ShownObjects() {
    std::vector<SceneObject*> shown;
    CollectShown(Scenes::Roots(), shown);
    return shown;
}

const SceneObject* TopmostAt(Vector2 point) {
    const UiHit hit = UiEvents::Raycast(point);
    return hit.graphic ? &hit.graphic->Object() : nullptr;
}

template <class T>
bool IsAlwaysOpen(const T&) {
    return true;
}

/// Calls `visit(std::type_identity<T>(), isOpen)` for each class whose object is a screen or a menu, with the test
/// of whether one that is active is open.
template <class Visit>
void VisitScreenClasses(const Visit& visit) {
    using DrelkAssets::UiScreenSystem::UiScreen;
    using Monetization::Shopping::TestPurchaseDialog;
    // The plus turns the lambda into a plain function pointer, from which the visitors can deduce
    // T. OpenScreens and KnownScreens both go through this list, so a screen class that is missing
    // here is unknown to both.
    visit(std::type_identity<UiScreen>(), +[](const UiScreen& screen) { return screen.IsShown(); });
    visit(std::type_identity<MergeMenu_Base>(), +[](const MergeMenu_Base& menu) { return menu.IsOpen(); });
    visit(
        std::type_identity<MergeTester>(),
        +[](const MergeTester& tester) { return tester.menuObject->IsActiveSelf(); });
    // These show for as long as they exist.
    visit(std::type_identity<MergeMenu_SettingsLanguage>(), &IsAlwaysOpen<MergeMenu_SettingsLanguage>);
    visit(std::type_identity<InfoMenu_Base>(), &IsAlwaysOpen<InfoMenu_Base>);
    visit(std::type_identity<TestAdCard>(), &IsAlwaysOpen<TestAdCard>);
    visit(std::type_identity<TestPurchaseDialog>(), &IsAlwaysOpen<TestPurchaseDialog>);
}

}  // namespace

bool IsOnScreen(Vector2 point) {
    // Clamping leaves a point unchanged only if it lies within the screen, edges included. At
    // 540x960, (540, 960) is on it, while (-1, 5) becomes (0, 5) and is not.
    return point == glm::clamp(point, Vector2(0), Screen::Size());
}

// An object with a rect is measured at the centre of its bounds, others at their position. What
// lies under a canvas is projected by that canvas's camera, the rest by the main one.
Vector2 ScreenPointOf(const SceneObject& object) {
    const UiRect* rect = object.FindRect();
    const Vector3 middle = rect ? object.TransformPoint({rect->Bounds().Center(), 0}) : object.Position();
    const bool isOnCanvas = object.FindInParents<Canvas>();
    return ScreenPoints::FromWorld(middle, isOnCanvas ? ScreenPoints::CameraOf(object) : Camera::Main());
}

std::vector<SceneObject*> VisibleObjects() {
    std::vector<SceneObject*> visible = ShownObjects();
    // Filtered only after the walk, so a visible child of an off-screen parent is kept.
    std::erase_if(visible, [](const SceneObject* object) { return !IsOnScreen(*object); });
    return visible;
}

std::string TextOf(const SceneObject& object) {
    std::string joined;
    for (const Text* text : object.FindAllInChildren<Text>()) {
        joined += text->text + ' ';
    }
    return std::string(Strings::Trim(joined));
}

bool IsUncovered(const SceneObject& object) {
    const SceneObject* topmost = TopmostAt(ScreenPointOf(object));
    // Where a tap would hit nothing at all, the object does not count as uncovered.
    return topmost && topmost->IsWithin(object);
}

std::vector<SceneObject*> UsableControls(const std::function<bool(const std::string& name)>& isWanted) {
    std::vector<SceneObject*> usable;
    for (const Control* control : Scenes::FindAll<Control>()) {
        SceneObject& object = control->Object();
        if ((!isWanted || isWanted(object.Name())) && control->IsUsable() && IsOnScreen(object) &&
            IsUncovered(object)) {
            usable.push_back(&object);
        }
    }
    return usable;
}

std::set<std::string> OpenScreens() {
    // The scene's name is in the set from the start, so Watchdog takes a size of 1 to mean that
    // nothing is open over the scene.
    std::set<std::string> names{Scenes::ActiveName()};
    VisitScreenClasses([&]<class T>(std::type_identity<T>, bool (*isOpen)(const T&)) {
        for (const T* screen : Scenes::FindAll<T>()) {
            if (isOpen(*screen)) {
                names.insert(screen->Object().Name());
            }
        }
    });
    return names;
}

std::set<std::string> KnownScreens() {
    std::set<std::string> names;
    for (int index = 0; index < Scenes::Count(); ++index) {
        // No menu of the game leads to the sample, so no player meets it.
        if (!SampleScenes::IsSample(Scenes::NameAt(index))) {
            names.insert(Scenes::NameAt(index));
        }
    }
    std::vector<SceneObject*> holders = Scenes::Roots();
    std::ranges::copy(DefinedTemplates(), std::back_inserter(holders));
    VisitScreenClasses([&]<class T>(std::type_identity<T>, bool (*)(const T&)) {
        for (const SceneObject* holder : holders) {
            for (const T* screen : holder->FindAllInChildren<T>(Search::IncludeInactive)) {
                names.insert(screen->Object().Name());
            }
        }
    });
    return names;
}

Target::Target(std::string_view text) : text_(text) {
    if (const auto point = ParsePair(text)) {
        offset_ = *point;
        return;
    }
    if (const auto offset = CutSuffix(text, '@')) {
        offset_ = ParsePair(*offset).value_or(Vector2(std::nanf("")));
    }
    if (const auto ordinal = CutSuffix(text, '#')) {
        ordinal_ = Strings::ParseInt(*ordinal).value_or(0);
    }
    if (ordinal_ < 1 || std::isnan(offset_.x)) {
        throw PlaytestFailure(fmt::format("\"{}\" is not a target", text_));
    }
    names_ = Strings::Split(text, '/');
}

// Works from the last name, which must be the object's own, up through its parents. Parents that
// do not fit are skipped: "PlayMenu/Play" matches a Play inside a Panel inside PlayMenu. It fails
// if the root is passed with names left over.
bool Target::Matches(const SceneObject& object) const {
    if (names_.empty() || !HasName(object, names_.back())) {
        return false;
    }
    auto wanted = names_.rbegin() + 1;
    for (const SceneObject* above = object.Parent(); above && wanted != names_.rend(); above = above->Parent()) {
        wanted += HasName(*above, *wanted) ? 1 : 0;
    }
    return wanted == names_.rend();
}

SceneObject* Target::Find() const {
    int seen = 0;
    for (SceneObject* object : ShownObjects()) {
        // The ordinal is counted last, so matches that are off the screen do not use up a number.
        if (Matches(*object) && IsOnScreen(*object) && ++seen == ordinal_) {
            return object;
        }
    }
    return nullptr;
}

std::optional<Vector2> Target::Point() const {
    const Vector2 shift = Vector2(offset_.x, -offset_.y) * Screen::Size();
    if (names_.empty()) {
        return Vector2(0, Screen::Size().y) + shift;
    }
    const SceneObject* object = Find();
    return object ? std::optional(ScreenPointOf(*object) + shift) : std::nullopt;
}

bool Target::IsReachable() const {
    const SceneObject* object = Find();
    if (!object) {
        // A point can always be tapped; a named object that does not show cannot.
        return names_.empty();
    }
    const auto* control = object->Find<Control>();
    return !control || (control->IsUsable() && IsUncovered(*object));
}

SceneObject& Target::AwaitObject(Session& session) const {
    if (!session.WaitUntil([this] { return Find() != nullptr; })) {
        throw PlaytestFailure(fmt::format("{} does not show", text_));
    }
    // No frame is played after the condition held, so this second search finds the object again.
    return *Find();
}

Vector2 Target::AwaitPoint(Session& session) const {
    if (!names_.empty()) {
        AwaitObject(session);
    }
    return *Point();
}

Vector2 Target::AwaitReachable(Session& session) const {
    // A finger does not chase a button that is still sliding in.
    constexpr float kPixelsPerFrameAtRest = 1.5f;
    std::optional<Vector2> point;
    const bool isReady = session.WaitUntil([&] {
        // Needs two tests in a row, one frame apart, in which the target is reachable and has
        // moved less than 1.5 pixels. An unreachable frame clears `point`, so the comparison
        // starts over.
        const std::optional<Vector2> before = std::exchange(point, IsReachable() ? Point() : std::nullopt);
        return before && point && glm::distance(*before, *point) < kPixelsPerFrameAtRest;
    });
    if (isReady) {
        return *point;
    }
    if (!Find()) {
        throw PlaytestFailure(fmt::format("{} does not show", text_));
    }
    // The target shows but was unusable, covered or moving until patience ran out; the name of
    // what is on top helps to tell these apart.
    const SceneObject* topmost = TopmostAt(*Point());
    throw PlaytestFailure(fmt::format("{} cannot be tapped; on top there is {}", text_,
                                      topmost ? topmost->Path() : "nothing that takes taps"));
}
