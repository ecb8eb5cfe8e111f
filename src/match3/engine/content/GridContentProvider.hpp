#pragma once

#include "match3/engine/content/GridContent.hpp"
#include "platform/scene/Assets.hpp"

#include <typeinfo>

/// Finds the template of board content by its kind or by its class, and creates content from it.
/// Everything here gives null when there is no such template.
class GridContentProviderBase : public Asset {
public:
    /// A class of content, as a value that can pass through a virtual call.
    struct ContentClass {
        const std::type_info& type;
        bool (*includes)(const Component&);

        template <class T>
        static ContentClass Of() {
            return {typeid(T), [](const Component& content) { return dynamic_cast<const T*>(&content) != nullptr; }};
        }
    };

    virtual IGridUnderlay* TryGetUnderlayTemplate(UnderlayTypeEnum underlayType) const = 0;
    virtual IGridOverlay* TryGetOverlayTemplate(OverlayTypeEnum overlayType) const = 0;
    IGridItem* TryGetItemTemplate(ItemTypeEnum itemType) const;
    /// The template of a class, whatever its layer.
    virtual Component* TryGetTemplate(ContentClass contentClass) const = 0;

    template <std::derived_from<GridUnderlay> T>
    T* TryGetUnderlayTemplate() const {
        return static_cast<T*>(TryGetTemplate(ContentClass::Of<T>()));
    }

    template <std::derived_from<GridItem> T>
    T* TryGetItemTemplate() const {
        return static_cast<T*>(TryGetTemplate(ContentClass::Of<T>()));
    }

    template <std::derived_from<GridOverlay> T>
    T* TryGetOverlayTemplate() const {
        return static_cast<T*>(TryGetTemplate(ContentClass::Of<T>()));
    }

    IGridUnderlay* TryCreateUnderlay(const UnderlayData& data, Vector3 position, Quaternion rotation,
                                     SceneObject& parent) const;
    IGridItem* TryCreateItem(const ItemData& data, Vector3 position, Quaternion rotation, SceneObject& parent) const;
    IGridOverlay* TryCreateOverlay(const OverlayData& data, Vector3 position, Quaternion rotation,
                                   SceneObject& parent) const;

    template <class T>
    T* TryCreateUnderlay(const UnderlayData& data, Vector3 position, Quaternion rotation, SceneObject& parent) const {
        return dynamic_cast<T*>(
            CreateFrom<IGridUnderlay>(TryGetUnderlayTemplate<T>(), data, position, rotation, parent));
    }

    template <class T>
    T* TryCreateItem(const ItemData& data, Vector3 position, Quaternion rotation, SceneObject& parent) const {
        return dynamic_cast<T*>(CreateFrom<IGridItem>(TryGetItemTemplate<T>(), data, position, rotation, parent));
    }

    template <class T>
    T* TryCreateOverlay(const OverlayData& data, Vector3 position, Quaternion rotation, SceneObject& parent) const {
        return dynamic_cast<T*>(CreateFrom<IGridOverlay>(TryGetOverlayTemplate<T>(), data, position, rotation, parent));
    }

protected:
    /// For every kind but the two pieces, which both call themselves `Dot` and so go by class.
    virtual IGridItem* TryGetOtherItemTemplate(ItemTypeEnum itemType) const = 0;

private:
    template <class Layer, class Data>
    static Layer* CreateFrom(Layer* original, const Data& data, Vector3 position, Quaternion rotation,
                             SceneObject& parent) {
        return original ? &original->Create(data, position, rotation, parent) : nullptr;
    }
};

/// The full table of templates. The first that fits wins and derived classes fit too, so the plain piece must stand
/// before the help piece.
class GridContentProvider final : public GridContentProviderBase {
public:
    std::vector<Ref<GridUnderlay>> underlayTemplates;
    std::vector<Ref<GridItem>> itemTemplates;
    std::vector<Ref<GridOverlay>> overlayTemplates;

    using GridContentProviderBase::TryGetOverlayTemplate;
    using GridContentProviderBase::TryGetUnderlayTemplate;
    IGridUnderlay* TryGetUnderlayTemplate(UnderlayTypeEnum underlayType) const override;
    IGridOverlay* TryGetOverlayTemplate(OverlayTypeEnum overlayType) const override;
    Component* TryGetTemplate(ContentClass contentClass) const override;

private:
    IGridItem* TryGetOtherItemTemplate(ItemTypeEnum itemType) const override;
};

/// A few templates in front of another provider, for a level that restyles some of its content. A lookup by class
/// takes an override of exactly that class only.
class GridContentProviderOverride final : public GridContentProviderBase {
public:
    Ref<GridContentProviderBase> originalProvider;
    std::vector<Ref<GridUnderlay>> overrideUnderlayTemplates;
    std::vector<Ref<GridItem>> overrideItemTemplates;
    std::vector<Ref<GridOverlay>> overrideOverlayTemplates;

    using GridContentProviderBase::TryGetOverlayTemplate;
    using GridContentProviderBase::TryGetUnderlayTemplate;
    IGridUnderlay* TryGetUnderlayTemplate(UnderlayTypeEnum underlayType) const override;
    IGridOverlay* TryGetOverlayTemplate(OverlayTypeEnum overlayType) const override;
    Component* TryGetTemplate(ContentClass contentClass) const override;

private:
    IGridItem* TryGetOtherItemTemplate(ItemTypeEnum itemType) const override;
};
