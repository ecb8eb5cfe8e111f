/*
 * Gives each test a runtime that moves only when stepped, and a save kept in the fixture's memory.
 * `BeginRun` makes the runtime and connects a new store to `savedOnDisk`, so `Restart` can replace
 * the run and keep the save.
 */
#include "support/GameTest.hpp"

#include "platform/core/Clock.hpp"
#include "platform/core/Failures.hpp"
#include "platform/core/Services.hpp"

namespace {

class MemoryDisk final : public StoreBackend {
public:
    explicit MemoryDisk(StoreEntries& saved) : saved_(saved) {}

    StoreEntries Load() override { return saved_; }
    // Copies all entries, whichever keys are passed. The reference leads to the fixture's map,
    // which outlives the store.
    void Write(const StoreEntries& entries, const StoreKeys&) override { saved_ = entries; }

private:
    StoreEntries& saved_;
};

}  // namespace

GameTest::GameTest() {
    // Drops failures counted before this test, which would otherwise be blamed on it.
    Failures::Take();
    BeginRun();
}

GameTest::~GameTest() {
    // The run ends before the check, so failures during its shutdown count too.
    runtime.reset();
    EXPECT_THAT(Failures::Take(), testing::IsEmpty()) << "unexpected failures";
}

void GameTest::StepFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        runtime->Step(kFrameTime);
    }
}

void GameTest::StepSeconds(float realSeconds) {
    StepFrames(Math::RoundToInt(realSeconds / kFrameTime));
}

bool GameTest::StepUntil(const std::function<bool()>& condition, float timeoutSeconds) {
    // The condition is tested before the first step and again after the last, so a timeout of 0
    // still gives it one chance.
    for (int framesLeft = Math::RoundToInt(timeoutSeconds / kFrameTime); !condition(); --framesLeft) {
        if (framesLeft <= 0) {
            return false;
        }
        StepFrames();
    }
    return true;
}

void GameTest::Restart() {
    // Both times are read before `BeginRun` replaces the runtime, then set on the new run's clock.
    const DateTime now = Clock::Current().UtcNow();
    const TimeSpan uptime = Clock::Current().Uptime();
    BeginRun();
    ManualClock::Current().SetUtcNow(now);
    ManualClock::Current().SetUptime(uptime);
}

void GameTest::BeginRun() {
    runtime.emplace();
    Services::Provide<KeyValueStore>(std::make_unique<KeyValueStore>(std::make_unique<MemoryDisk>(savedOnDisk)));
}

void GameTest::ExpectFailure(std::string_view fragment) {
    using namespace testing;
    // `Each` also holds for an empty list, so emptiness is ruled out separately.
    EXPECT_THAT(Failures::Take(), AllOf(Not(IsEmpty()), Each(HasSubstr(std::string(fragment)))));
}

void GameTest::CaptureLog() {
    Log::SetFilter(LogLevel::Information);
    Log::SetSink([this](LogLevel, std::string_view line) { logLines.emplace_back(line); });
}
