#pragma once

#include "platform/core/Routine.hpp"

#include <string>

/// What a routine runs on, as far as the scheduler cares: something that can say where a failure happened.
class RoutineHost : public Referent {
public:
    virtual std::string Describe() const = 0;
};

/// Resumes the run's waiting routines, in the order in which they were started. Game code starts routines through
/// `Component::StartRoutine` instead.
namespace RoutineScheduler {

/// Takes a routine in without running it, so that its host can note the handle first.
std::shared_ptr<RoutineState> Adopt(Routine routine, const RoutineHost& host);

/// Runs an adopted routine to its first wait.
void Begin(const std::shared_ptr<RoutineState>& state);

void Resume(ResumeAt moment);

}  // namespace RoutineScheduler
