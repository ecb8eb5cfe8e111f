/*
 * Turns the words of the touch commands into input for the game. A handler that takes a TARGET
 * first waits for it, which plays frames, and then makes its gesture at the point found:
 * AwaitReachable where the touch should work the target, AwaitPoint where the place alone matters.
 * A finger that `press` puts down stays down across commands until `release`, with `move` in
 * between. The table at the end ties each usage text to its handler.
 */
#include "platform/input/InputFeed.hpp"
#include "playtest/Script.hpp"

#include <map>

namespace {

constexpr float kDragSeconds = 0.3f;

int FingerAt(const Arguments& arguments, int index) {
    return index < arguments.Count() ? arguments.Int(index) : 0;
}

void Tap(Session& session, const Arguments& arguments) {
    session.Tap(arguments.TargetAt(0).AwaitReachable(session));
}

void DoubleTap(Session& session, const Arguments& arguments) {
    // Found once for both taps: a second wait would pull them apart, and the first tap may already
    // have moved or closed the target.
    const Vector2 point = arguments.TargetAt(0).AwaitReachable(session);
    session.Tap(point);
    session.Tap(point);
}

void Poke(Session& session, const Arguments& arguments) {
    session.Tap(arguments.TargetAt(0).AwaitPoint(session));
}

void Hold(Session& session, const Arguments& arguments) {
    session.Press(arguments.TargetAt(0).AwaitReachable(session));
    session.Wait(arguments.Number(1));
    session.Release();
}

void Drag(Session& session, const Arguments& arguments) {
    // Found in a statement of its own, since C++ does not fix the order in which the arguments of
    // a call are evaluated. Both ends are known before the finger comes down.
    const Vector2 from = arguments.TargetAt(0).AwaitReachable(session);
    session.Drag(from, arguments.TargetAt(1).AwaitPoint(session), arguments.Number(2, kDragSeconds));
}

void Press(Session& session, const Arguments& arguments) {
    session.Press(arguments.TargetAt(0).AwaitReachable(session), FingerAt(arguments, 1));
}

void Move(Session& session, const Arguments& arguments) {
    // Starts from where this finger was last put and takes 0.3 seconds, or 18 frames.
    session.MoveTo(arguments.TargetAt(0).AwaitPoint(session), kDragSeconds, FingerAt(arguments, 1));
}

void Release(Session& session, const Arguments& arguments) {
    session.Release(FingerAt(arguments, 0));
}

void Wheel(Session& session, const Arguments& arguments) {
    // With 0 seconds the pointer jumps there in a single frame, without a press, before the wheel
    // turns. The wait then keeps the next command from running into a pinch that is still going
    // on.
    session.MoveTo(arguments.TargetAt(0).AwaitPoint(session), 0);
    InputFeed::TurnWheel(arguments.Number(1));
    Expect(session.WaitUntil([] { return !InputFeed::IsBusy(); }), "the pinch does not end");
}

void Type(Session& session, const Arguments& arguments) {
    // InputFeed does not launch the game as the session's gestures do, so it is done here first.
    session.Launch();
    InputFeed::Type(arguments.Rest(0));
    session.Step();
}

Key KeyNamed(const std::string& name) {
    static const std::map<std::string, Key> kKeys = {
        {"Space", Key::Space},   {"Enter", Key::Enter}, {"Escape", Key::Escape}, {"Backspace", Key::Backspace},
        {"Delete", Key::Delete}, {"Left", Key::Left},   {"Right", Key::Right},   {"Home", Key::Home},
        {"End", Key::End},       {"B", Key::B},         {"N", Key::N},           {"Up", Key::Up},
        {"Down", Key::Down}};
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
        // Relies on the ten digit keys following each other in Key: "7" is Digit0 plus 7.
        return static_cast<Key>(static_cast<int>(Key::Digit0) + name[0] - '0');
    }
    // Tested before at(), so that a wrong name is reported as a PlaytestFailure and not as an
    // out_of_range.
    Expect(kKeys.contains(name), "there is no such key");
    return kKeys.at(name);
}

void HitKey(Session& session, const Arguments& arguments) {
    const Key key = KeyNamed(arguments.Word(0));
    session.Launch();
    InputFeed::PressKey(key);
    // The frame between lets the game see the key held down before it comes up.
    session.Step();
    InputFeed::ReleaseKey(key);
    session.Step();
}

constexpr Command kCommands[] = {
    {"tap TARGET", "wait until it is at rest and, if it is a control, usable and uncovered; then tap it", Tap},
    {"double-tap TARGET", "the same, twice in quick succession", DoubleTap},
    {"poke TARGET", "tap where it is, whatever covers it", Poke},
    {"hold TARGET SECONDS", "a long press", Hold},
    {"drag FROM TO [SECONDS]", "from one target to another", Drag},
    {"press TARGET [FINGER]", "put finger 0, 1 or 2 down and leave it there", Press},
    {"move TARGET [FINGER]", "slide that finger", Move},
    {"release [FINGER]", "lift it", Release},
    {"wheel TARGET NOTCHES", "pinch there; a positive number zooms in", Wheel},
    {"type TEXT...", "type into the focused field", Type},
    {"key NAME", "0 to 9, Space, Enter, Escape, Backspace, Delete, Left, Right, Up, Down, Home, End, B or N", HitKey},
};

}  // namespace

std::span<const Command> TouchCommands() {
    return kCommands;
}
