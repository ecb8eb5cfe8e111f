#pragma once

#include "platform/core/Log.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Runtime.hpp"
#include "platform/storage/KeyValueStore.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>

/// The fixture of tests on real objects: an empty run that is stepped by hand at 60 frames a second. The test fails on
/// any counted failure that it has not claimed with `ExpectFailure`.
class GameTest : public testing::Test {
protected:
    static constexpr float kFrameTime = 1.0f / 60;

    GameTest();
    ~GameTest() override;

    void StepFrames(int count = 1);
    void StepSeconds(float realSeconds);

    /// Steps until the condition holds, and says whether it did in time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float timeoutSeconds = 30);

    /// Quits and begins a new, empty run on the same device: the save and the clock carry on.
    void Restart();

    /// Claims the failures counted so far: there must be some, and each must mention `fragment`.
    void ExpectFailure(std::string_view fragment);

    /// Turns full logging on and collects its lines in `logLines`.
    void CaptureLog();

    /// A new root object with one component, which `configure` sets up before any step runs.
    template <class T>
    T& Spawn(const std::function<void(T&)>& configure = [](T&) {}) {
        return SceneObject::Build("Test object", nullptr, [&](SceneObject& root) { configure(root.Add<T>()); })
            .template Get<T>();
    }

    std::vector<std::string> logLines;
    /// What has been flushed: all that a kill at this moment would leave of the save.
    StoreEntries savedOnDisk;
    std::optional<Runtime> runtime;

private:
    void BeginRun();
};
