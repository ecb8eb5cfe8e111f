#pragma once

#include "platform/scene/Component.hpp"

/// Sets the interface language to Persian once for each installation; a language that the player picks later stays.
class DefaultLanguageSetter : public Component {
public:
    static void Initialize();
    static bool IsDefaultLanguageSet();
    static void SetIsDefaultLanguageSet(bool isSet);
    static std::string CurrentLanguage();

    void HandleCreated() override;

private:
    static inline Ref<DefaultLanguageSetter> instance;
};
