#pragma once

class CommandLine;

/// `playtest damage`: spoils one saved value or remote record at a time, and expects the game to start, to play on
/// through its menus, a lost level, a won one and some work in the garden, and to keep the rest of the save all the
/// while. Returns whether it always did.
bool RunDamageTrials(CommandLine& commandLine);
