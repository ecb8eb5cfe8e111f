/*
 * Forwards each routine to a single component that PersistentInstance supplies through the static
 * `_instance` reference.
 */
#include "framework/routines/RoutineRunner.hpp"

#include "framework/utilities/PersistentInstance.hpp"

RoutineRunner& RoutineRunner::Instance() {
    return PersistentInstance(_instance, "_RoutineRunner");
}

void RoutineRunner::RunRoutine(Routine routine) {
    Instance().StartRoutine(std::move(routine));
}
