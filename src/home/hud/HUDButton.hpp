#pragma once

#include "platform/scene/Component.hpp"

class Button;

/// The base of the HUD's buttons. It stands for an amount, part of which may still be on its way to it.
class HUDButton : public Component {
public:
    Event<> OnClickEvent;
    Event<int> OnReceiveRewardEvent;

    virtual int amount_real() const { return amountReal_; }
    virtual void SetAmountReal(int amount) { amountReal_ = amount; }
    virtual int amount_waiting() const { return amountWaiting_; }
    virtual void SetAmountWaiting(int amount) { amountWaiting_ = amount; }
    int amount_show() const { return amount_real() - amount_waiting(); }

    virtual void OnClickButton() { OnClickEvent.Raise(); }
    virtual void OnRewardReceive(int amount) { OnReceiveRewardEvent.Raise(amount); }

protected:
    /// Makes a tap on the control call `OnClickButton`.
    void ListenTo(Button& button);

private:
    int amountReal_ = 0;
    int amountWaiting_ = 0;
};
