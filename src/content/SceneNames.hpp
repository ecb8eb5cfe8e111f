/*
 * Holds the names that scenes are registered under, so that each is spelled only once.
 */
#pragma once

namespace SceneNames {

constexpr const char* kStartUp = "StartLoadingScene";
constexpr const char* kStory = "StoryScene";
constexpr const char* kHome = "HomeScene";
constexpr const char* kLevel = "LevelScene";
constexpr const char* kHelpLevel = "HelpLevelScene";

}  // namespace SceneNames
