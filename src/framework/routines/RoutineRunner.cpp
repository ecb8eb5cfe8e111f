#include "framework/routines/RoutineRunner.hpp"

RoutineRunner& RoutineRunner::Instance() {
    if (!_instance) {
        SceneObject& host = SceneObject::Create("_RoutineRunner");
        host.KeepAcrossScenes();
        _instance = host.Add<RoutineRunner>();
    }
    return *_instance;
}

void RoutineRunner::RunRoutine(Routine routine) {
    Instance().StartRoutine(std::move(routine));
}
