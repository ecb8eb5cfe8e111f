/*
 * Gives a playtest script its commands for checking a running game and for listing what it holds.
 * A table at the end ties each command's syntax and help to a function taking the session and the
 * arguments. Most checks read the game through a helper that turns its state into text, and retry
 * until that text is right or a grace period ends, so the text that was judged can also explain
 * the failure. Others judge a single moment, or compare the state before and after a wait. Objects
 * are looked up in two ways: as targets on the screen, or by name in the scene.
 */
#include "kit/damage/IDamageable.hpp"
#include "platform/animation/CutoutCharacter.hpp"
#include "platform/core/Strings.hpp"
#include "platform/device/Journal.hpp"
#include "platform/render/LineRenderer.hpp"
#include "platform/render/Screen.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/scene/UiRect.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "platform/text/Localization.hpp"
#include "platform/text/Text.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Control.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/ScreenPoints.hpp"
#include "playtest/Script.hpp"

#include <algorithm>
#include <fmt/core.h>
#include <limits>

namespace {

/// Counters count up and rewards fly, so an expectation gives the game a moment to get there.
constexpr float kGrace = 5;
// Stands for a missing key in what SavedText returns, so a script can expect it like a value. A
// saved text that reads "none" cannot be told from it.
constexpr const char* kAbsent = "none";

// Calls the reader again for each look, so it must fetch the current state rather than return
// something captured earlier.
void ExpectSoon(Session& session, const std::function<std::string()>& read,
                const std::function<bool(const std::string&)>& isRight) {
    // The first look comes before the launch test, so a value that is already right costs no wait.
    // Without a launched game nothing would change while waiting, and that single look decides.
    const bool isMet =
        isRight(read()) || (session.IsLaunched() && session.WaitUntil([&] { return isRight(read()); }, kGrace));
    // The value is read once more for the message, so a failure reports what stands after the
    // grace period and not what was there at first.
    Expect(isMet, fmt::format("it is \"{}\"", read()));
}

// The whole text must match, including case and spaces.
void ExpectSoon(Session& session, const std::function<std::string()>& read, const std::string& expected) {
    ExpectSoon(session, read, [&](const std::string& actual) { return actual == expected; });
}

// An absent object gives a text instead of a failure, so that ExpectSoon keeps looking while the
// object is still on its way.
std::string ShownText(const Target& target) {
    const SceneObject* object = target.Find();
    return object ? TextOf(*object) : "not on the screen";
}

// Used by both the checks and the listing, so a value that print-saved shows can be copied into
// expect-saved as it stands.
std::string SavedText(const std::string& key) {
    const auto entry = SaveStore().Entries().find(key);
    if (entry == SaveStore().Entries().end()) {
        return kAbsent;
    }
    // Whichever type is stored is written in its plain form, so an integer 3 and a text "3" both
    // read as "3", and a script cannot tell them apart.
    return std::visit([](const auto& value) { return fmt::format("{}", value); }, entry->second);
}

// Everything after the target is the expected text, which is how it can hold several words.
void ExpectText(Session& session, const Arguments& arguments) {
    session.Launch();
    ExpectSoon(session, [&] { return ShownText(arguments.TargetAt(0)); }, arguments.Rest(1));
}

// The term need only occur within the shown text, which leaves room for numbers or names around
// it.
void ExpectTerm(Session& session, const Arguments& arguments) {
    session.Launch();
    // Translated once, before the wait, so a change of language during the wait is not followed.
    const std::string translation = Localization::Translate(arguments.Word(1));
    ExpectSoon(
        session, [&] { return ShownText(arguments.TargetAt(0)); },
        [&](const std::string& shown) { return shown.find(translation) != std::string::npos; });
}

// The two replies for a missing object or character are ordinary texts that fail to match an
// animation's name, so the caller goes on waiting.
std::string CharacterAnimation(const Target& target) {
    const SceneObject* object = target.Find();
    if (!object) {
        return "not on the screen";
    }
    const auto* character = object->Find<CutoutCharacter>();
    return character ? std::string(character->CurrentAnimation()) : "no character";
}

void ExpectAnimation(Session& session, const Arguments& arguments) {
    session.Launch();
    ExpectSoon(session, [&] { return CharacterAnimation(arguments.TargetAt(0)); }, arguments.Word(1));
}

// Turned round from the other checks: it waits for the target to appear, and fails if that
// happens. ExpectSoon would not do, since it would pass at the first moment without the target and
// miss one that shows later. Without a time given, the wait is 0.
void ExpectHidden(Session& session, const Arguments& arguments) {
    const Target target = arguments.TargetAt(0);
    Expect(!session.WaitUntil([&] { return target.Find() != nullptr; }, arguments.Number(1, 0)), "it shows");
}

void ExpectNear(Session& session, const Arguments& arguments) {
    const Vector2 first = arguments.TargetAt(0).AwaitPoint(session);
    const Vector2 second = arguments.TargetAt(1).AwaitPoint(session);
    // Both directions are measured in screen widths, so the limit means the same length down as
    // across. On a screen 1000 pixels wide, points 200 pixels apart one above the other are 0.2
    // apart.
    const float distance = glm::distance(first, second) / Screen::Size().x;
    Expect(distance <= arguments.Number(2),
           fmt::format("they lie {:.2f} of the screen's width apart, not within {}", distance, arguments.Word(2)));
}

/// The box on the screen, in pixels, that holds the rectangles of what an object and the active objects below it draw.
Rectangle DrawnBoundsOf(const SceneObject& object) {
    // The corners start the wrong way round, at the far ends of the range, so that the first point
    // replaces both.
    Vector2 least(std::numeric_limits<float>::max());
    Vector2 most(std::numeric_limits<float>::lowest());
    for (const Graphic* graphic : object.FindAllInChildren<Graphic>()) {
        const SceneObject& drawn = graphic->Object();
        const UiRect* rect = drawn.FindRect();
        if (!rect) {
            continue;
        }
        const Rectangle bounds = rect->Bounds();
        // All four corners are needed because the object may be turned, and then any of them can
        // be the outermost. The result is the upright box around the turned rectangle.
        for (const Vector2& corner :
             {bounds.min, bounds.Max(), {bounds.min.x, bounds.Max().y}, {bounds.Max().x, bounds.min.y}}) {
            const Vector2 point =
                ScreenPoints::FromWorld(drawn.TransformPoint({corner, 0}), ScreenPoints::CameraOf(drawn));
            least = glm::min(least, point);
            most = glm::max(most, point);
        }
    }
    // With nothing drawn, the greatest corner still lies below the least. The clamp makes that a
    // size of zero instead of a negative one.
    return {least, glm::max(most - least, Vector2())};
}

// Both boxes are measured once, after both targets have been awaited, and there is no grace period
// for things still moving apart.
void ExpectApart(Session& session, const Arguments& arguments) {
    const Rectangle first = DrawnBoundsOf(arguments.TargetAt(0).AwaitObject(session));
    const Rectangle second = DrawnBoundsOf(arguments.TargetAt(1).AwaitObject(session));
    // The part common to both boxes, for the message alone. Boxes reaching from 0 to 100 and from
    // 80 to 200 share 80 to 100, a size of 20. The size comes out negative where they lie apart,
    // so it means something only when the check fails.
    const Rectangle shared{glm::max(first.min, second.min),
                           glm::min(first.Max(), second.Max()) - glm::max(first.min, second.min)};
    Expect(!first.Overlaps(second), fmt::format("they overlap by {:.0f}x{:.0f} pixels", shared.size.x, shared.size.y));
}

/// How strongly an object's own graphic shows: its colour's alpha, by the alpha of every group above it.
float StrengthOf(const SceneObject& object) {
    const auto* graphic = object.Find<Graphic>();
    // An object without a graphic starts at full strength, leaving its groups to decide.
    float strength = graphic ? graphic->Alpha() : 1;
    // The walk starts at the object itself, so a group on it counts too. Alphas multiply: a colour
    // at 0.8 inside two nested groups at 0.5 shows at 0.2.
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        if (const auto* group = above->Find<CanvasGroup>()) {
            strength *= group->alpha;
        }
    }
    return strength;
}

// Judged at the moment the object is found, so a script must let a fade finish before it asks.
void ExpectFaint(Session& session, const Arguments& arguments) {
    const float strength = StrengthOf(arguments.TargetAt(0).AwaitObject(session));
    Expect(strength <= arguments.Number(1), fmt::format("it shows at {:.2f}", strength));
}

// Does not launch the game, so it can also check a save before the launch; ExpectSoon then looks
// just once.
void ExpectSaved(Session& session, const Arguments& arguments) {
    ExpectSoon(session, [&] { return SavedText(arguments.Word(0)); }, arguments.Rest(1));
}

// Suits long records, of which a script wants to check one member without writing out the rest.
void ExpectSavedPart(Session& session, const Arguments& arguments) {
    ExpectSoon(
        session, [&] { return SavedText(arguments.Word(0)); },
        [&](const std::string& saved) { return saved.find(arguments.Rest(1)) != std::string::npos; });
}

// The one form of a journal line for both searching and printing. A fragment may run across
// source, event and details, joined by single spaces.
std::string LineOf(const JournalEntry& entry) {
    return fmt::format("{} {} {}", entry.source, entry.event, entry.details.ToString());
}

void ExpectJournal(Session& session, const Arguments& arguments) {
    // The count is turned into text to pass through ExpectSoon. The fragment is put together once
    // and kept, since the journal is searched anew at each look.
    const auto count = [fragment = arguments.Rest(1)] {
        return std::to_string(std::ranges::count_if(Journal::Current().Recent(), [&](const JournalEntry& entry) {
            return LineOf(entry).find(fragment) != std::string::npos;
        }));
    };
    // An exact count passes at the first look that finds it, even if more lines follow later.
    // Counts are compared as text, so "3" matches but "03" does not.
    const std::string& wanted = arguments.Word(0);
    ExpectSoon(session, count,
               [&](const std::string& found) { return wanted == "some" ? found != "0" : found == wanted; });
}

/// The first active object of that name, or below it at the rest of a path such as "Actors/Keeper".
SceneObject* WorldObject(std::string_view name) {
    // Without a slash the position is npos, and the first part is then the whole name.
    const std::size_t slash = name.find('/');
    SceneObject* first = Scenes::FindNamed(name.substr(0, slash));
    if (!first || slash == std::string_view::npos) {
        return first;
    }
    SceneObject* below = first->FindChild(name.substr(slash + 1));
    // The child is tested separately because it can be inactive below an active parent.
    return below && below->IsActiveInHierarchy() ? below : nullptr;
}

// Adds parents before their children, and goes on below an object that matched, so nested matches
// are found as well.
void AddActiveNamed(const SceneObject& object, std::string_view prefix, std::vector<const SceneObject*>& found) {
    // An inactive object ends the search of its whole branch, as nothing below it can be active.
    if (!object.IsActiveInHierarchy()) {
        return;
    }
    if (object.Name().starts_with(prefix)) {
        found.push_back(&object);
    }
    for (const SceneObject* child : object.Children()) {
        AddActiveNamed(*child, prefix, found);
    }
}

/// The active objects of a name, or of every name that begins so where it ends with *.
std::vector<const SceneObject*> WorldObjects(std::string_view name) {
    // A plain name gives one object at most, and may be a path. With a star, the rest is compared
    // with the names of single objects: "Rock*" finds "Rock", "Rock2" and "Rocky".
    if (!name.ends_with('*')) {
        const SceneObject* object = WorldObject(name);
        return object ? std::vector{object} : std::vector<const SceneObject*>{};
    }
    std::vector<const SceneObject*> found;
    for (const SceneObject* root : Scenes::Roots()) {
        AddActiveNamed(*root, name.substr(0, name.size() - 1), found);
    }
    return found;
}

/// How far apart the middles of two objects are in the world, by the names of the first active ones; of the nearest
/// two where a name ends with *.
std::string DistanceBetween(const std::string& name, const std::string& other) {
    const std::vector<const SceneObject*> firsts = WorldObjects(name);
    const std::vector<const SceneObject*> seconds = WorldObjects(other);
    // The reply names the missing side, the first if both are missing. It is meant not to parse as
    // a number, which is how the caller tells it from a distance.
    if (firsts.empty() || seconds.empty()) {
        return fmt::format("no active {}", firsts.empty() ? name : other);
    }
    float nearest = std::numeric_limits<float>::max();
    for (const SceneObject* first : firsts) {
        for (const SceneObject* second : seconds) {
            nearest = std::min(nearest, glm::length(first->Position() - second->Position()));
        }
    }
    return fmt::format("{:.2f}", nearest);
}

// The check parses the same text that the message prints, so the two cannot disagree about how a
// distance is rounded. With two decimals, 1.004 reads as "1.00" and is within a reach of 1.
void ExpectWithin(Session& session, const Arguments& arguments) {
    session.Launch();
    const float reach = arguments.Number(2);
    const auto read = [&] { return DistanceBetween(arguments.Word(0), arguments.Word(1)); };
    const auto isNear = [&] {
        const std::optional<float> distance = Strings::ParseFloat(read());
        return distance && *distance <= reach;
    };
    // Waits through the session directly instead of ExpectSoon, because the script may set its own
    // time.
    Expect(isNear() || session.WaitUntil(isNear, arguments.Number(3, kGrace)),
           fmt::format("{} and {} are {} apart", arguments.Word(0), arguments.Word(1), read()));
}

/// The health of the first active object of that name that can be hurt, if there is one.
std::optional<float> HealthOf(const std::string& name) {
    // Looked up by name at each call, so the answer follows an object that is removed or replaced
    // between two looks.
    const SceneObject* object = WorldObject(name);
    const auto* damageable = object ? object->Find<DrelkAssets::DamageableSystem::IDamageable>() : nullptr;
    return damageable ? std::optional(damageable->Health()) : std::nullopt;
}

std::string HealthText(const std::string& name) {
    const std::optional<float> health = HealthOf(name);
    return health ? fmt::format("{:.2f}", *health) : fmt::format("no active {} that can be hurt", name);
}

// Both bounds count as within. An object that is missing or cannot be hurt has no health, which
// differs from health 0, so it does not pass even with a minimum of 0.
void ExpectHealth(Session& session, const Arguments& arguments) {
    session.Launch();
    const float least = arguments.Number(1);
    const float most = arguments.Number(2);
    const auto isWithin = [&] {
        const std::optional<float> health = HealthOf(arguments.Word(0));
        return health && *health >= least && *health <= most;
    };
    Expect(isWithin() || session.WaitUntil(isWithin, arguments.Number(3, kGrace)),
           fmt::format("its health is {}", HealthText(arguments.Word(0))));
}

void ExpectHealthFalls(Session& session, const Arguments& arguments) {
    session.Launch();
    const std::optional<float> before = HealthOf(arguments.Word(0));
    // Must come before the wait and the comparison, which read the value without asking again
    // whether there is one.
    Expect(before.has_value(), HealthText(arguments.Word(0)));
    // Waits the full time and compares only the two ends. Health that drops from 80 to 60 and is
    // healed to 80 again does not count as fallen.
    session.Wait(arguments.Number(1));
    const std::optional<float> after = HealthOf(arguments.Word(0));
    // An object that has gone by now fails the check; its removal is not taken as a loss of
    // health.
    Expect(after && *after < *before,
           fmt::format("its health went from {:.2f} to {}", *before, HealthText(arguments.Word(0))));
}

// Judged at once, without a grace period. Health of 30 against 70 of 100 passes; 30 against 100 of
// 100 does not, because the other must have been hurt too.
void ExpectWeaker(Session& session, const Arguments& arguments) {
    session.Launch();
    const std::string& weaker = arguments.Word(0);
    const std::string& other = arguments.Word(1);
    const std::optional<float> weakerHealth = HealthOf(weaker);
    const std::optional<float> otherHealth = HealthOf(other);
    // Found a second time because HealthOf gives only the current health, and the comparison needs
    // the maximum as well.
    const SceneObject* hurt = WorldObject(other);
    const auto* damageable = hurt ? hurt->Find<DrelkAssets::DamageableSystem::IDamageable>() : nullptr;
    Expect(weakerHealth && otherHealth && damageable && *weakerHealth < *otherHealth &&
               *otherHealth < damageable->MaxHealth(),
           fmt::format("{} has {} and {} has {}", weaker, HealthText(weaker), other, HealthText(other)));
}

std::optional<Vector3> PlaceOf(const std::string& name) {
    const SceneObject* object = WorldObject(name);
    return object ? std::optional(object->Position()) : std::nullopt;
}

// Measures the straight line from the starting place, not the length of the way. An object walking
// in a small circle never gets far, while one that goes out and comes back passes once it is seen
// beyond the distance.
void ExpectGoes(Session& session, const Arguments& arguments) {
    session.Launch();
    const std::optional<Vector3> start = PlaceOf(arguments.Word(0));
    Expect(start.has_value(), fmt::format("no active {}", arguments.Word(0)));
    const bool moved = session.WaitUntil(
        [&] {
            // The object may vanish during the wait; that look then counts as not there yet, and
            // the wait goes on.
            const std::optional<Vector3> now = PlaceOf(arguments.Word(0));
            return now && glm::distance(*now, *start) > arguments.Number(1);
        },
        arguments.Number(2, kGrace));
    Expect(moved, fmt::format("it went no further than {}", arguments.Word(1)));
}

/// How close the lines drawn on and below an object pass by another, measured along the ground, by the names of the
/// first active ones.
std::string LineDistance(const std::string& name, const std::string& other) {
    const SceneObject* drawing = Scenes::FindNamed(name);
    const SceneObject* passed = Scenes::FindNamed(other);
    if (!drawing || !passed) {
        return fmt::format("no active {}", drawing ? other : name);
    }
    // Drops the height, so a line drawn above the ground is measured as if it lay on it: (3, 9, 4)
    // becomes (3, 4).
    const auto flat = [](Vector3 point) { return Vector2(point.x, point.z); };
    const Vector2 target = flat(passed->Position());
    float nearest = std::numeric_limits<float>::max();
    for (const LineRenderer* line : drawing->FindAllInChildren<LineRenderer>()) {
        if (!line->IsEnabled()) {
            continue;
        }
        // A line keeps its points either in the world or relative to its object, and only the
        // latter need transforming before they can be compared with the target.
        const auto world = [&](Vector3 point) {
            return flat(line->useWorldSpace ? point : line->Object().TransformPoint(point));
        };
        for (std::size_t i = 0; i < line->positions.size(); ++i) {
            const Vector2 a = world(line->positions[i]);
            // The last point is paired with itself. That adds nothing to a longer line, but lets a
            // line of one point count as a place.
            const Vector2 b = i + 1 < line->positions.size() ? world(line->positions[i + 1]) : a;
            const Vector2 along = b - a;
            // How far along the piece the nearest point lies, held between its ends. From (0, 0)
            // to (10, 0), a target at (4, 3) gives 0.4 and a distance of 3; one at (14, 3) gives
            // 1.4, held to 1, and a distance of 5. A piece without length takes 0, which avoids
            // dividing by zero.
            const float share = glm::dot(along, along) > 0
                                    ? std::clamp(glm::dot(target - a, along) / glm::dot(along, along), 0.0f, 1.0f)
                                    : 0;
            nearest = std::min(nearest, glm::distance(a + along * share, target));
        }
    }
    // The starting value survives only if no enabled line had a point. The reply is then a text
    // that is no number, so the caller keeps waiting for a line to be drawn.
    return nearest == std::numeric_limits<float>::max() ? std::string("no line drawn") : fmt::format("{:.2f}", nearest);
}

// Works as ExpectWithin does, parsing the reading back from the text that the message shows.
void ExpectLineNear(Session& session, const Arguments& arguments) {
    session.Launch();
    const float reach = arguments.Number(2);
    const auto read = [&] { return LineDistance(arguments.Word(0), arguments.Word(1)); };
    const auto isNear = [&] {
        const std::optional<float> distance = Strings::ParseFloat(read());
        return distance && *distance <= reach;
    };
    Expect(isNear() || session.WaitUntil(isNear, arguments.Number(3, kGrace)),
           fmt::format("the line passes {} from {}", read(), arguments.Word(1)));
}

void ExpectStill(Session& session, const Arguments& arguments) {
    // Further than this in the whole time is moving, not settling.
    constexpr float kHair = 0.02f;
    session.Launch();
    const SceneObject* object = Scenes::FindNamed(arguments.Word(0));
    Expect(object != nullptr, fmt::format("no active {}", arguments.Word(0)));
    // Holds on to this very object through the wait. Looking it up by name again could find
    // another of the same name and take it for the first.
    const Ref<const SceneObject> watched = *object;
    const Vector3 before = watched->Position();
    // Only the places at both ends of the wait are compared, so a movement that returns to its
    // start goes unnoticed.
    session.Wait(arguments.Number(1));
    // The object may be destroyed while the time passes, so this has to be settled before its
    // position is read.
    Expect(watched.Get() != nullptr, "it is gone");
    const float moved = glm::length(watched->Position() - before);
    Expect(moved <= kHair, fmt::format("it moved {:.2f}", moved));
}

void Print(Session& session, const Arguments& arguments) {
    session.Launch();
    // A target is awaited before anything is printed, so the list describes the screen once the
    // target is there.
    const SceneObject* within = arguments.Count() > 0 ? &arguments.TargetAt(0).AwaitObject(session) : nullptr;
    fmt::print("{}:\n", Scenes::ActiveName());
    for (const SceneObject* object : VisibleObjects()) {
        const auto* text = object->Find<Text>();
        const bool isControl = object->Find<Control>();
        // Within a target everything visible is listed, pictures included. Without one, only texts
        // and controls are, which keeps the list of a whole screen short.
        if (within ? object->IsWithin(*within) : text || isControl) {
            const Vector2 point = ScreenPointOf(*object) / Screen::Size();
            const char* kind = !isControl ? "" : IsUncovered(*object) ? " [control]" : " [covered control]";
            // Places are shares of the screen, with the height turned over to count from the top.
            // At 1000 by 2000 pixels, the point (500, 1500) prints as 0.50,0.25.
            fmt::print("  {:.2f},{:.2f} {}{} {}\n", point.x, 1 - point.y, object->Path(), kind, text ? text->text : "");
        }
    }
}

// Reads the store without launching the game, so it can show a save before the game has touched
// it.
void PrintSaved(Session&, const Arguments& arguments) {
    for (const auto& [key, value] : SaveStore().Entries()) {
        if (arguments.Count() == 0 || key.find(arguments.Word(0)) != std::string::npos) {
            fmt::print("  {} {}\n", key, SavedText(key));
        }
    }
}

void PrintJournal(Session&, const Arguments&) {
    for (const JournalEntry& entry : Journal::Current().Recent()) {
        fmt::print("  {}\n", LineOf(entry));
    }
}

// Prints the path of the picture, so whoever runs the script can find it.
void Screenshot(Session& session, const Arguments& arguments) {
    fmt::print("{}\n", session.Screenshot(arguments.Word(0)).string());
}

// The words of each syntax line stand in the order in which its function reads them by index, so
// the two must change together. Optional seconds default to the grace period, except for
// expect-hidden, where they default to 0.
constexpr Command kCommands[] = {
    {"expect-text TARGET TEXT...", "its texts say exactly this (write digits as 0 to 9)", ExpectText},
    {"expect-term TARGET TERM", "its texts include this term's translation", ExpectTerm},
    {"expect-animation TARGET NAME", "the character there plays this animation", ExpectAnimation},
    {"expect-hidden TARGET [SECONDS]", "it does not show now, nor within that time", ExpectHidden},
    {"expect-near TARGET TARGET SHARE", "they lie within that share of the screen's width of each other", ExpectNear},
    {"expect-apart TARGET TARGET",
     "what they draw lies apart on the screen, by the rectangles of its pictures and texts", ExpectApart},
    {"expect-faint TARGET MAX", "it shows now no stronger than that, by its colour's alpha and its groups'",
     ExpectFaint},
    {"expect-saved KEY VALUE...", "the save holds this value; \"none\" for no such key", ExpectSaved},
    {"expect-saved-part KEY TEXT...", "the saved value includes this text", ExpectSavedPart},
    {"expect-journal COUNT|some TEXT...", "so many journal lines of this launch include this text", ExpectJournal},
    {"expect-within NAME OTHER DISTANCE [SECONDS]",
     "the active objects of these names (or paths below them; * at the end matches any ending) come within that "
     "distance of each other in the world",
     ExpectWithin},
    {"expect-line-near NAME OTHER DISTANCE [SECONDS]",
     "a line drawn on or below the first comes within that distance of the other along the ground", ExpectLineNear},
    {"expect-still NAME SECONDS", "the active object of this name stays where it is in the world all that time",
     ExpectStill},
    {"expect-goes NAME DISTANCE [SECONDS]", "it goes further than that from where it is now, within that time",
     ExpectGoes},
    {"expect-health NAME MIN MAX [SECONDS]",
     "the health of the active object of that name lies within MIN and MAX, now or within that time", ExpectHealth},
    {"expect-health-falls NAME SECONDS", "its health is lower after that time than now", ExpectHealthFalls},
    {"expect-weaker NAME OTHER", "the first has less health left than the other, which has lost some", ExpectWeaker},
    {"print [TARGET]", "list the visible controls and texts, or everything visible within the target", Print},
    {"print-saved [TEXT]", "list the save, or its keys that include the text", PrintSaved},
    {"print-journal", "list the journal lines of this launch", PrintJournal},
    {"screenshot NAME", "write NAME.png to the out folder", Screenshot},
};

}  // namespace

// The span refers to the table itself, which lasts as long as the program, so callers may keep it.
std::span<const Command> CheckCommands() {
    return kCommands;
}
