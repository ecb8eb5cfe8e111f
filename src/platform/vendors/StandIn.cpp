/*
 * Collects callbacks in one queue and runs them in order as a frame begins, each under
 * Failures::Guard.
 */
#include "platform/vendors/StandIn.hpp"

#include "platform/core/Failures.hpp"
#include "platform/core/Services.hpp"
#include "platform/core/Strings.hpp"
#include "platform/scene/Application.hpp"

namespace {

class AnswerQueue final : public Referent {
public:
    AnswerQueue() { Application::On(FramePhase::Begin).Add(*this, &AnswerQueue::Deliver); }

    void Add(Action answer) { answers_.push_back(std::move(answer)); }

private:
    void Deliver() {
        // The queue is emptied before the loop, so an answer that asks again joins the next batch
        // and does not disturb this iteration.
        for (const Action& answer : std::exchange(answers_, {})) {
            Failures::Guard(answer, [] { return "An outside service's answer"; });
        }
    }

    std::vector<Action> answers_;
};

}  // namespace

void StandIn::AnswerLater(Action answer) {
    Services::Get<AnswerQueue>().Add(std::move(answer));
}

std::string StandIn::IdentifierFor(std::string_view service) {
    return "stand-in-" + Strings::ToLower(service);
}
