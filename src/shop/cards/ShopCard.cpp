/*
 * Plays a card's entrance, hidden, then shown after showDelay seconds, and starts it afresh
 * whenever an active card is asked to.
 */
#include "shop/cards/ShopCard.hpp"

#include "platform/animation/Animator.hpp"

void ShopCard::RestartShow() {
    if (IsActiveAndEnabled()) {
        RestartRoutine(show_, ShowAfterDelay());
    }
}

Routine ShopCard::ShowAfterDelay() {
    _animator->Play("Hidden");
    co_await Seconds(showDelay);
    _animator->Play("Show");
}
