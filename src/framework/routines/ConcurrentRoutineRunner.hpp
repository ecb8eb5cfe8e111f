#pragma once

#include "platform/scene/Component.hpp"

namespace DrelkAssets::Utilities {

/// Runs routines side by side on one component, and gives the caller one routine that ends when they all have.
/// They start a frame after it does.
class ConcurrentRoutineRunner {
public:
    /// A routine that remembers having run to its end. Copies share that memory.
    class ConcurrentRoutine {
    public:
        explicit ConcurrentRoutine(Routine routine);

        Routine Run() const;
        bool IsDone() const { return state_->isDone; }

    private:
        struct State {
            Routine enumerator;
            bool isDone = false;
        };

        static Routine RunToEnd(std::shared_ptr<State> state);

        std::shared_ptr<State> state_;
    };

    static Routine RunConcurrentRoutines(Ref<Component> runner, std::vector<Routine> routines);
    static Routine RunConcurrentRoutines(Ref<Component> runner, std::vector<ConcurrentRoutine> wrappers);
};

}  // namespace DrelkAssets::Utilities
