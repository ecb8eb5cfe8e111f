#include "kit/tools/RandomTextSetter.hpp"

#include "platform/core/Random.hpp"
#include "platform/text/Text.hpp"

namespace Kit {

void RandomTextSetter::HandleCreated() {
    text_ = Object().Find<Text>();
}

void RandomTextSetter::HandleEnabled() {
    // With nothing to choose from, the text stays as it is.
    if (text_ && !strings.empty()) {
        text_->SetText(Random::Pick(strings));
    }
}

}  // namespace Kit
