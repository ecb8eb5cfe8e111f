#pragma once

class CommandLine;

/// `playtest bench`: measures the heaviest level and the fullest garden. Returns whether they played without failure.
bool RunBench(CommandLine& commandLine);
