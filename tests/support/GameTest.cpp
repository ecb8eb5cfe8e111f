#include "support/GameTest.hpp"

#include "platform/core/Failures.hpp"

GameTest::GameTest() {
    Failures::Take();
    runtime.emplace();
}

GameTest::~GameTest() {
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
    for (int framesLeft = Math::RoundToInt(timeoutSeconds / kFrameTime); !condition(); --framesLeft) {
        if (framesLeft <= 0) {
            return false;
        }
        StepFrames();
    }
    return true;
}

void GameTest::Restart() {
    runtime.emplace();
}

void GameTest::ExpectFailure(std::string_view fragment) {
    using namespace testing;
    EXPECT_THAT(Failures::Take(), AllOf(Not(IsEmpty()), Each(HasSubstr(std::string(fragment)))));
}

void GameTest::CaptureLog() {
    Log::SetFilter(LogLevel::Information);
    Log::SetSink([this](LogLevel, std::string_view line) { logLines.emplace_back(line); });
}
