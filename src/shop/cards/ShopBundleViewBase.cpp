/*
 * Makes cards from a template, lets the subclass fill them through Init, and handles a click in a
 * fixed order: OnClickExtra, the bounce, then the listeners.
 */
#include "shop/cards/ShopBundleViewBase.hpp"

#include "platform/animation/Animator.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/ui/Button.hpp"
#include "services/wallet/ResourceHolderScriptable.hpp"

ShopBundleViewBase& ShopBundleViewBase::Create(SceneObject* parent, const ShopResourceBundle& bundle) const {
    ShopBundleViewBase& card = Instantiate(*this, parent);
    card.Init(bundle);
    return card;
}

void ShopBundleViewBase::SetData(bool active, float newShowDelay) {
    Activation(active);
    showDelay = newShowDelay;
    // Comes last: RestartShow does nothing on an inactive card, and switching the card on may
    // already have started the show with the old delay.
    RestartShow();
}

void ShopBundleViewBase::AddResource(const ShopResourceClass& resource) {
    resourceHolder->AddAmount(resource.type, resource.count, resource.minutes);
}

void ShopBundleViewBase::HandleStarted() {
    ShopCard::HandleStarted();
    _button->onClick.Add(*this, &ShopBundleViewBase::OnClick);
}

void ShopBundleViewBase::OnClick() {
    OnClickExtra();
    _animator->Play("ClickBounce");
    _OnClickAction.Raise();
}
