#pragma once

class CommandLine;

/// `playtest damage`: spoils one saved value or remote record at a time, and expects the game to start, to keep the
/// rest of the save, and to play on through its menus, a lost level and a won one. Returns whether it always did.
bool RunDamageTrials(CommandLine& commandLine);
