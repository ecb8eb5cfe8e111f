/*
 * Turns the command line into a run of the game and the outcome into an exit code. Help and
 * version are answered without a window or a runtime. Otherwise the options are read, services,
 * window, sound and random numbers are set up, the content is registered, and the frame loop keeps
 * control until the run ends. Failures travel as exceptions to main, which prints them.
 */
#include "content/Content.hpp"
#include "platform/audio/AudioOutput.hpp"
#include "platform/core/Memory.hpp"
#include "platform/core/Random.hpp"
#include "platform/device/CommandLine.hpp"
#include "platform/device/DeviceServices.hpp"
#include "platform/render/Window.hpp"
#include "platform/scene/Application.hpp"
#include "platform/scene/FrameLoop.hpp"
#include "platform/scene/Runtime.hpp"
#include "platform/storage/DataFolder.hpp"

#include <fmt/core.h>
#include <random>

namespace {

constexpr const char* kTitle = "Narenj Garden";
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

constexpr const char* kHelp = R"(Narenj Garden: match-3 levels and a merge garden.

usage: narenj [options]

  --data-dir DIR    where the save and the journal live (default: $XDG_DATA_HOME/narenj)
  --settings FILE   addresses and keys of online services (default: settings.json in the data folder)
  --link URL        the deep link to launch with
  --version         print the version
  --help            print this text

The mouse is your finger, and its wheel pinches. Minimising the window sends the game to the background.
)";

struct Options {
    std::filesystem::path dataFolder;
    std::filesystem::path settingsFile;
    std::string link;
};

Options ReadOptions(CommandLine& commandLine) {
    const auto dataFolder = commandLine.TakeValue("--data-dir");
    Options options{dataFolder ? std::filesystem::path(*dataFolder) : DataFolder::DefaultPath("narenj"),
                    commandLine.TakeValue("--settings").value_or(""), commandLine.TakeValue("--link").value_or("")};
    // This comes after the last TakeValue, when every option that a run knows has been taken.
    commandLine.Finish();
    return options;
}

void Play(const Options& options) {
    // The window outlives the run, whose textures it holds; the files come first, so that a refusal opens no window.
    std::optional<Window> window;
    Runtime runtime;
    InstallDeviceServices(options.dataFolder, options.settingsFile);
    window.emplace(Window::Options{.title = kTitle});
    window->UpdateScreenSize();
    AudioOutput::Open();

    std::random_device entropy;
    // Each draw gives 32 bits: the first is shifted into the upper half of the seed and the second
    // fills the lower half. The widening has to come before the shift, or the bits would be lost.
    Random::Seed((std::uint64_t{entropy()} << 32) | entropy());
    Application::SetLaunchLink(options.link);
    RegisterContent();
    // The launch link and the content are in place by now, so the first scene and the hooks before
    // it can count on both.
    runtime.Start();
    RunFrameLoop(runtime, *window);
}

}  // namespace

int main(int count, char** arguments) {
    Memory::HandLargeBlocksBack();
    try {
        CommandLine commandLine(count, arguments);
        if (commandLine.TakeFlag("--help")) {
            fmt::print("{}", kHelp);
        } else if (commandLine.TakeFlag("--version")) {
            commandLine.Finish();
            fmt::print("{} {}\n", kTitle, Application::Version());
        } else {
            Play(ReadOptions(commandLine));
        }
        return 0;
    } catch (const UsageError& error) {
        // Handlers are tried in order, so the narrower one stands before the general one; that
        // keeps exit code 2 for a wrong command line.
        fmt::print(stderr, "narenj: {} (see --help)\n", error.what());
        return kExitUsage;
    } catch (const std::exception& error) {
        fmt::print(stderr, "narenj: {}\n", error.what());
        return kExitFailure;
    }
}
