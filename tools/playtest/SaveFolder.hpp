#pragma once

class CommandLine;

/// `playtest late-save`: writes the save of a player who is far along into the data folder, for the real game to
/// start on. Returns whether all went well.
bool RunLateSave(CommandLine& commandLine);

/// `playtest read-save`: opens the save of a data folder as the game does when it starts, and prints each entry, one a
/// line, without starting the game. Returns false when the save had to be set aside as damaged.
bool RunReadSave(CommandLine& commandLine);
