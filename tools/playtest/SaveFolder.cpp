#include "playtest/SaveFolder.hpp"

#include "platform/core/Clock.hpp"
#include "platform/core/Failures.hpp"
#include "platform/device/CommandLine.hpp"
#include "platform/storage/DataFolder.hpp"
#include "platform/storage/SaveFile.hpp"
#include "playtest/LateGame.hpp"
#include "playtest/Session.hpp"

#include <cmath>
#include <cstdint>
#include <fmt/format.h>

namespace {

constexpr int kDefaultLateLevel = 40;
/// Of a double's mantissa, which holds any float's.
constexpr int kBits = 53;

/// Bytes as hexadecimal digits, so that any key or text fits on one line and sorts as its bytes do.
std::string Hex(std::string_view bytes) {
    std::string digits;
    for (const char byte : bytes) {
        digits += fmt::format("{:02X}", static_cast<unsigned char>(byte));
    }
    return digits;
}

/// Exactly, as MANTISSApEXPONENT: the mantissa of the double is halved while it is even and the exponent below 0,
/// which is how SQLite's command line takes a number apart.
std::string Exact(float number) {
    if (number == 0) {
        return "0";
    }
    if (std::isinf(number)) {
        return number > 0 ? "inf" : "-inf";
    }
    int exponent = 0;
    auto mantissa = static_cast<std::int64_t>(std::ldexp(std::frexp(static_cast<double>(number), &exponent), kBits));
    exponent -= kBits;
    while (mantissa % 2 == 0 && exponent < 0) {
        mantissa /= 2;
        ++exponent;
    }
    return fmt::format("{}p{}", mantissa, exponent);
}

std::string Describe(const StoreValue& value) {
    struct {
        std::string operator()(int number) const { return fmt::format("int {}", number); }
        std::string operator()(float number) const { return "float " + Exact(number); }
        std::string operator()(const std::string& text) const { return "text " + Hex(text); }
    } describe;
    return std::visit(describe, value);
}

}  // namespace

bool RunLateSave(CommandLine& commandLine) {
    const SessionOptions options = SessionOptions::Take(commandLine);
    const int level = commandLine.TakeInt("--level", kDefaultLateLevel);
    commandLine.Finish();
    if (options.dataFolder.empty()) {
        throw UsageError("late-save needs --data-dir");
    }

    Session session(options);
    // The real game reads the system's clock, and should find the save made today.
    ManualClock::Current().SetUtcNow(SystemClock().UtcNow());
    return session.Attempt(fmt::format("late-save --level {}", level), [&] { PrepareLateGame(session, level); });
}

bool RunReadSave(CommandLine& commandLine) {
    const auto folderPath = commandLine.TakeValue("--data-dir");
    commandLine.Finish();
    if (!folderPath) {
        throw UsageError("read-save needs --data-dir");
    }

    // Held as the game holds it, so that a copy of the game still at work on the folder is refused.
    DataFolder folder(*folderPath);
    Failures::Take();
    const StoreEntries entries = SaveFile(folder.Path() / "save.sqlite").Load();
    for (const auto& [key, value] : entries) {
        fmt::print("{} {}\n", Hex(key), Describe(value));
    }
    // Setting the save aside has been logged as a failure already.
    return Failures::Take().empty();
}
