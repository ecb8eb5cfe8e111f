#pragma once

class Scene;
class StoryBoardScriptable;

StoryBoardScriptable& Stories();

/// Tells the story that is due.
void BuildStoryScene(Scene& scene);
