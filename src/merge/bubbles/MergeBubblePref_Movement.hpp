#pragma once

#include "platform/scene/Component.hpp"

class MergeBubblePref_Helper;
class MergeTouchable;

/// Floats a new bubble away from where it appeared, and lets the finger carry it. Each move ends by saving its place.
class MergeBubblePref_Movement : public Component {
public:
    Ref<MergeBubblePref_Helper> bubbleHelper;
    Ref<MergeTouchable> _mergeTouchable;

    void HandleCreated() override;

private:
    void MovementNewCreation();
    void OnDragStart();
    void OnDragFinish();
    void Stop();
    Routine FloatTo(Vector3 end);

    RoutineHandle moveCotourinte;
};
