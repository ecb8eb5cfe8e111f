/*
 * Turns an unset event asset into a failure before anything dereferences it.
 */
#include "framework/values/ScriptableEvent.hpp"

#include "platform/core/Failures.hpp"

ScriptableEvent& ScriptableEvent::Require(const Ref<ScriptableEvent>& asset) {
    if (!asset) {
        Fail("ScriptableEvent is null!");
    }
    return *asset;
}
