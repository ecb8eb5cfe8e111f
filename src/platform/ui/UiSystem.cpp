/*
 * Ties the interface to three phases of the frame. Canvases are fitted before pointers are
 * dispatched on input, layouts run in their own phase, and the end of the frame lays out again if
 * an arrival was noted or else only refits the canvases.
 */
#include "platform/ui/UiSystem.hpp"

#include "platform/core/Services.hpp"
#include "platform/scene/Application.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Layout.hpp"

namespace {

int Depth(const SceneObject& object) {
    return object.Parent() ? 1 + Depth(*object.Parent()) : 0;
}

}  // namespace

UiSystem& UiSystem::Current() {
    return Services::Get<UiSystem>();
}

UiSystem::UiSystem() {
    Application::On(FramePhase::Input).Add(*this, [this] {
        FitCanvases();
        pointers.Dispatch();
    });
    Application::On(FramePhase::Layout).Add(*this, &UiSystem::LayOut);
    // Cameras may still move at the end of the frame, and a new scene opens there.
    Application::On(FramePhase::End).Add(*this, [this] { hasArrivals_ ? LayOut() : FitCanvases(); });
}

void UiSystem::FitCanvases() {
    // By index: resizing runs game code.
    for (std::size_t i = 0; i < Roster<Canvas>::Seats().size(); ++i) {
        Roster<Canvas>::Seats()[i]->Member().FitToScreen();
    }
}

void UiSystem::LayOut() {
    // Cleared first, so an arrival noted while the layouts run is kept for the next check at the
    // end of the frame.
    hasArrivals_ = false;
    FitCanvases();
    jobs_.clear();
    for (const auto* seat : Roster<LayoutController>::Seats()) {
        LayoutController& controller = seat->Member();
        // Parents go before children, and on one object a controller that sizes its own rectangle
        // goes first: at depth 2 the ranks are 4 and 5, at depth 3 they are 6 and 7.
        jobs_.push_back({controller, 2 * Depth(controller.Object()) + (controller.SizesOwnRect() ? 0 : 1)});
    }
    std::ranges::sort(jobs_, {}, &Job::rank);
    for (const Axis axis : {kAxisX, kAxisY}) {
        for (const Job& job : jobs_) {
            if (job.controller) {
                job.controller->Arrange(axis);
            }
        }
    }
}
