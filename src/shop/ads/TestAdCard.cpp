#include "shop/ads/TestAdCard.hpp"

#include "platform/text/Text.hpp"
#include "platform/ui/Image.hpp"

void TestAdCard::HandleCreated() {
    Object().KeepAcrossScenes();
    networkText->text = ad.network;
    StartRoutine(CountDown());
}

Routine TestAdCard::CountDown() {
    whenOver->SetActive(false);
    for (float elapsed = 0; elapsed < duration; elapsed += Time::RealDelta()) {
        countdownText->text = std::to_string(Math::CeilToInt(duration - elapsed));
        progress->fillAmount = elapsed / duration;
        co_await NextFrame();
    }
    whilePlaying->SetActive(false);
    whenOver->SetActive(true);
}

void TestAdCard::Close(TestAd::Outcome outcome) {
    Object().Destroy();
    // Emptied before the call, so a second `Close` finds no callback.
    if (const auto finish = std::exchange(ad.finish, nullptr)) {
        finish(outcome);
    }
}
