#pragma once

class Json;
class Session;

/// Turns the save of a game that is not running into that of a player who is far along: the garden open and its lessons
/// done, every cell taken, a full purse, and `level` to play next.
void PrepareLateGame(Session& session, int level);

/// The level at which the home scene pays a gift for coming so far. Needs a game that is not running.
int ProgressRewardLevel(Session& session);

/// Takes the save of a game that is not running to the main level before which the last help level is offered, with
/// the help levels before it done and that one not.
void ReachLastHelpLevel();

/// Makes the members of `records` the remote configuration of the coming launches.
void PublishRemoteRecords(Session& session, const Json& records);

/// Switches on what a player seldom meets: a gift, an update, ads in spite of purchases, corrections to a level, the
/// tester's panel unless `listsTester` is false, and an offer on a balloon.
void StartLiveOperations(Session& session, bool listsTester = true);

/// Moves the clock into the hours of the weekend's offer, unless it is there.
void ReachWeekend();
