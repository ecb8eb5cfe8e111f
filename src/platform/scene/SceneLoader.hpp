#pragma once

#include "platform/scene/Scenes.hpp"

/// The list of scenes and the loads under way. Game code goes through `Scenes`.
class SceneLoader {
public:
    void Register(std::string name, SceneRecipe recipe);
    int Count() const { return static_cast<int>(scenes_.size()); }
    /// -1 for an unknown name.
    int IndexOf(std::string_view name) const;
    const std::string& NameAt(int index) const;
    int ActiveIndex() const { return activeIndex_; }

    std::shared_ptr<SceneLoad> Request(std::string_view name, float initialProgress);
    /// Moves the loads on by a frame, and opens the scene of one that is ready.
    void Advance();
    void Open(int index);

private:
    struct Entry {
        std::string name;
        SceneRecipe recipe;
    };

    struct PendingLoad {
        int index;
        std::shared_ptr<SceneLoad> load;
    };

    std::vector<Entry> scenes_;
    std::vector<PendingLoad> pending_;
    int activeIndex_ = -1;
};
