/*
 * Gives playtest scripts their commands for what surrounds the game: its save, settings, data
 * folder, launch link, clock, window and life cycle. The table at the end pairs a usage text with
 * its handler, and DeviceCommands hands that table out. Handlers read their words by position,
 * counted from the one after the command's name. Save, settings, link and clock are reached
 * through global objects rather than the session, so the order in a script matters: a link, for
 * one, has to be set before the launch that is to open it.
 */
#include "platform/core/Log.hpp"
#include "platform/core/Paths.hpp"
#include "platform/core/Strings.hpp"
#include "platform/render/Screen.hpp"
#include "platform/scene/Application.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "platform/storage/SettingsFile.hpp"
#include "playtest/Script.hpp"

namespace {

void Set(Session&, const Arguments& arguments) {
    const std::string value = arguments.Rest(1);
    // The look of the value decides its kind in the save: `set KEY 57` stores an integer, `set KEY
    // abc` a text.
    if (const auto number = Strings::ParseInt(value)) {
        SaveStore().SetInt(arguments.Word(0), *number);
    } else {
        SaveStore().SetString(arguments.Word(0), value);
    }
}

void SetText(Session&, const Arguments& arguments) {
    SaveStore().SetString(arguments.Word(0), arguments.Rest(1));
}

void Setting(Session&, const Arguments& arguments) {
    SettingsFile::Current().Set(arguments.Word(0), arguments.Word(1));
}

void CopyIn(Session& session, const Arguments& arguments) {
    WriteWholeFile(session.Options().dataFolder / arguments.Word(1), Paths::ReadFile(arguments.File(0)));
}

void Launch(Session& session, const Arguments& arguments) {
    Expect(!session.IsLaunched(), "the game is running already");
    session.Launch(arguments.Count() > 0 ? arguments.Word(0) : "");
}

void Link(Session&, const Arguments& arguments) {
    Application::SetLaunchLink(arguments.Word(0));
}

void Quit(Session& session, const Arguments&) {
    session.Quit();
}

void Restart(Session& session, const Arguments& arguments) {
    // Launch refuses while the game is running, so the quit has to come first. The optional scene
    // is word 0 for both commands, so the arguments pass on unchanged.
    session.Quit();
    Launch(session, arguments);
}

void LoadScene(Session& session, const Arguments& arguments) {
    session.Launch();
    Scenes::Load(arguments.Word(0));
    session.Step();
}

void Advance(Session&, const Arguments& arguments) {
    const TimeSpan span = arguments.Duration(0);
    ManualClock& clock = ManualClock::Current();
    // A negative span is added to the present time and the result set outright: -1d at noon on the
    // 10th gives noon on the 9th. Zero takes the other branch.
    if (span < TimeSpan::Zero()) {
        clock.SetUtcNow(clock.UtcNow() + span);
    } else {
        clock.Advance(span);
    }
}

void Resize(Session& session, const Arguments& arguments) {
    const Vector2Int size = ParseScreenSize(arguments.Word(0));
    Screen::SetSize(size.x, size.y);
    session.Step();
}

void Background(Session& session, const Arguments&) {
    session.SetPaused(true);
}

void Foreground(Session& session, const Arguments&) {
    session.SetPaused(false);
}

void TurnLogOn(Session& session, const Arguments&) {
    // The filter changes after the launch, so a start-up that this command brings about is still
    // logged under the former filter.
    session.Launch();
    Log::SetFilter(LogLevel::Information);
}

constexpr Command kCommands[] = {
    {"set KEY VALUE...", "put a whole number or a text in the save", Set},
    {"set-text KEY TEXT...", "put a text in the save, even one that looks like a number", SetText},
    {"setting NAME VALUE", "change a setting for this launch", Setting},
    {"copy-in FILE NAME", "put a file in the data folder, such as remote-config.json", CopyIn},
    {"link URL", "the deep link of the coming launch", Link},
    {"launch [SCENE]", "start the game, if need be in another scene than its first", Launch},
    {"quit", "close the game; the next command that needs it launches it again", Quit},
    {"restart [SCENE]", "quit and launch", Restart},
    {"load-scene NAME", "switch scenes, whatever the player is in the middle of", LoadScene},
    {"advance DURATION", "move the clock by 90s, 30m, 2h or -1d", Advance},
    {"resize WxH", "give the window another size, as a player dragging its edge", Resize},
    {"background", "send the game to the background", Background},
    {"foreground", "bring it back", Foreground},
    {"log", "write the game's whole log from here on", TurnLogOn},
};

}  // namespace

std::span<const Command> DeviceCommands() {
    return kCommands;
}
