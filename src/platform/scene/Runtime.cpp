/*
 * Carries one run of the game through starting, stepping, pausing and quitting, by driving the
 * world, the scene loader, the routines and the application's events in a fixed order. Events are
 * raised through a guarded snapshot. Within a frame, start steps come first, then fixed steps,
 * frame steps and layout, and only then are doomed objects destroyed and a waiting scene opened.
 */
#include "platform/scene/Runtime.hpp"

#include "platform/core/Failures.hpp"
#include "platform/core/Services.hpp"
#include "platform/scene/Application.hpp"
#include "platform/scene/Assets.hpp"
#include "platform/scene/SceneLoader.hpp"
#include "platform/scene/World.hpp"

namespace {

/// A snapshot of one of the application's events. Their listeners are strangers to each other, so one that throws must
/// not cost the rest their turn: among them are the load hooks, the input latch and the writing of the save.
template <class... Args>
class Listeners : Event<Args...> {
public:
    explicit Listeners(const Event<Args...>& event) : Event<Args...>(event) {}

    void TellEach(const char* moment, Args... args) const {
        if (!this->entries_) {
            return;
        }
        // Whether an entry is alive is asked just before its own call, so what an earlier listener
        // did in this round is taken into account.
        for (const auto& entry : *this->entries_) {
            const auto call = reinterpret_cast<void (*)(void*, Args&...)>(entry.call);
            if (entry.IsAlive()) {
                Failures::Guard([&] { call(entry.handler.get(), args...); }, [moment] { return moment; });
            }
        }
    }
};

template <class... Args>
void RaiseGuarded(const Event<Args...>& event, const char* moment, Args... args) {
    Listeners<Args...>(event).TellEach(moment, args...);
}

void RunPhase(FramePhase phase) {
    RaiseGuarded(Application::On(phase), "A frame phase");
}

}  // namespace

Runtime::Runtime() : world_(std::make_unique<World>()) {}

// The order matters: components hear of the quit while they still exist, and the suspending
// listeners run after the quit handlers and the destruction, so they see what those changed.
// Assets and services go after the world that may use them.
Runtime::~Runtime() {
    world_->Broadcast(&Component::HandleApplicationQuit);
    RaiseGuarded(Application::Quitting, "Quitting");
    world_->DestroyEverything();
    RaiseGuarded(Application::Suspending, "Quitting");
    world_.reset();
    Assets::ReleaseAll();
    Services::ReleaseAll();
    RunScoped::ResetAll();
}

void Runtime::Start(std::string_view sceneName) {
    SceneLoader& loader = Services::Get<SceneLoader>();
    // An empty name picks index 0. If no scene is registered, the loader's own index check fails
    // when it is opened.
    const int index = sceneName.empty() ? 0 : loader.IndexOf(sceneName);
    if (index < 0) {
        Fail("There is no scene named \"{}\"", sceneName);
    }
    RaiseGuarded(Application::BeforeFirstScene, "Before the first scene");
    loader.Open(index);
    RaiseGuarded(Application::AfterFirstScene, "After the first scene");
}

void Runtime::Step(float realDelta) {
    world_->FreeDestroyed();
    Time::BeginFrame(realDelta);
    RunPhase(FramePhase::Begin);
    world_->RunStartSteps();
    RunPhase(FramePhase::Input);

    // A frame may run this loop not at all or several times, so nothing in it may count on running
    // once per frame.
    while (Time::NextFixedStep()) {
        world_->RunFrameStep(FrameStep::Fixed);
        RunPhase(FramePhase::Physics);
        RoutineScheduler::Resume(ResumeAt::FixedStep);
    }
    world_->RunFrameStep(FrameStep::Frame);
    RoutineScheduler::Resume(ResumeAt::Frame);
    world_->RunFrameStep(FrameStep::Animate);
    world_->RunFrameStep(FrameStep::Late);
    RunPhase(FramePhase::Layout);
    RoutineScheduler::Resume(ResumeAt::EndOfFrame);

    world_->DestroyDoomed();
    Services::Get<SceneLoader>().Advance();
    // What has just appeared starts before it is first drawn, and what it destroys is never drawn.
    world_->RunStartSteps();
    world_->DestroyDoomed();
    RunPhase(FramePhase::End);
}

void Runtime::SetPaused(bool isPaused) {
    // The frame loop calls this on each pass, so a state that has not changed must end here, or
    // the handlers would run every frame.
    if (std::exchange(isPaused_, isPaused) == isPaused) {
        return;
    }
    world_->Broadcast([isPaused](Component& component) { component.HandleApplicationFocus(!isPaused); });
    world_->Broadcast([isPaused](Component& component) { component.HandleApplicationPause(isPaused); });
    RaiseGuarded<bool>(Application::PauseChanged, "Pausing or resuming", isPaused);
    if (isPaused) {
        RaiseGuarded(Application::Suspending, "Pausing");
    }
}
