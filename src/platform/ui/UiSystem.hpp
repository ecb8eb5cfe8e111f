#pragma once

#include "platform/ui/PointerDispatcher.hpp"

class LayoutController;

/// The interface's share of each frame: it fits the canvases to the screen, sends the pointer events and runs the
/// layouts. It comes into being with the run's first canvas.
class UiSystem : public Referent {
public:
    static UiSystem& Current();

    UiSystem();

    UiRaycaster raycaster;
    PointerDispatcher pointers{raycaster};

    /// Something has appeared that must be laid out before it is first drawn.
    void NoteArrival() { hasArrivals_ = true; }

private:
    struct Job {
        Ref<LayoutController> controller;
        int rank;
    };

    void FitCanvases();
    void LayOut();

    std::vector<Job> jobs_;
    bool hasArrivals_ = false;
};
