#pragma once

#include "playtest/Session.hpp"
#include "playtest/Target.hpp"

#include <span>

/// The words after a command's name. Asking for one that is missing or malformed throws PlaytestFailure.
class Arguments {
public:
    Arguments(std::vector<std::string> words, std::filesystem::path scriptFolder);

    int Count() const { return static_cast<int>(words_.size()); }
    const std::string& Word(int index) const;
    int Int(int index) const;
    float Number(int index) const;
    float Number(int index, float fallback) const { return index < Count() ? Number(index) : fallback; }
    /// Such as 90s, 30m, 2h or -1d.
    TimeSpan Duration(int index) const;
    Target TargetAt(int index) const { return Target(Word(index)); }
    /// A file that is named from the script's own folder.
    std::filesystem::path File(int index) const { return scriptFolder_ / Word(index); }
    /// The words from `index` on, joined by blanks.
    std::string Rest(int index) const;
    Arguments From(int index) const;

private:
    std::vector<std::string> words_;
    std::filesystem::path scriptFolder_;
};

struct Command {
    /// The name and then its arguments, the optional ones in brackets; "..." takes the rest of the line.
    std::string_view usage;
    std::string_view summary;
    void (*run)(Session& session, const Arguments& arguments);
};

// The commands, by topic. `Script.cpp` lists the topics.
std::span<const Command> FlowCommands();
std::span<const Command> TouchCommands();
std::span<const Command> BoardCommands();
std::span<const Command> CheckCommands();
std::span<const Command> DeviceCommands();

/// Plays a script: one command a line, with # beginning a comment.
void RunScript(Session& session, const std::filesystem::path& file);
/// Plays one command, whose name is the first word.
void RunCommand(Session& session, const Arguments& words);
std::string DescribeCommands();

/// Throws PlaytestFailure with this message unless the condition holds.
void Expect(bool condition, const std::string& message);
