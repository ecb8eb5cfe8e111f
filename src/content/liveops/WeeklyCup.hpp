#pragma once

class HUDButton_LeaderBoardWeekly;
class LeaderBoardWeeklyScriptable;
class MergeMenu_LeaderBoardWeekly;

/// The weekly leaderboard, which counts won levels in oranges.
LeaderBoardWeeklyScriptable& WeeklyCup();

HUDButton_LeaderBoardWeekly& CupButtonTemplate();
MergeMenu_LeaderBoardWeekly& CupMenuTemplate();
