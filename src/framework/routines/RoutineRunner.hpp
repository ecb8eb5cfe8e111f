#pragma once

#include "platform/scene/Component.hpp"

/// The persistent host of routines that must outlive their caller, and even the scene. They hold copies and `Ref`s.
class RoutineRunner : public Component {
public:
    /// Made on first use.
    static RoutineRunner& Instance();
    static void RunRoutine(Routine routine);

private:
    static inline Ref<RoutineRunner> _instance;
};
