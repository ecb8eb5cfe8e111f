#pragma once

#include "match3/presentation/graphics/GridContentGraphic.hpp"
#include "match3/presentation/graphics/GridContentGraphicProvider.hpp"

/// Sits on a content's template, picks its graphic from the provider, and picks again when it needs another one.
/// The graphic travels with the pooled content from use to use.
template <class TGridContent, class TGraphic>
class GridContentGraphicManager : public Component {
public:
    Ref<GridContentGraphicProvider> gridContentGraphicProvider;

    void HandleCreated() override {
        gridContent = Object().template Get<TGridContent>();
        if (SetOnAwake()) {
            SetGraphics();
        }
    }

    void HandleEnabled() override {
        if (SetOnEnable()) {
            SetGraphics();
        }
    }

    void HandleStarted() override {
        if (SetOnStart()) {
            SetGraphics();
        }
    }

protected:
    // When the graphic is picked. Most content needs one only once.
    virtual bool SetOnAwake() const { return true; }
    virtual bool SetOnEnable() const { return false; }
    virtual bool SetOnStart() const { return false; }

    /// A fresh instance that suits the content as it is now.
    virtual TGraphic& GetCurrentGraphics() = 0;

    void SetGraphics() {
        if (appliedGraphics) {
            appliedGraphics->Unapply(*gridContent);
        }
        appliedGraphics = GetCurrentGraphics();
        appliedGraphics->Apply(*gridContent);
    }

    Ref<TGridContent> gridContent;

private:
    Ref<TGraphic> appliedGraphics;
};
