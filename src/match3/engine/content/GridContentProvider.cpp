/*
 * Looks up templates in three lists, one for each layer, and creates content by calling `Create`
 * on the one found. The base class picks the template from the data's type and passes a failed
 * lookup on as null. The full provider answers from its own lists, while the override searches its
 * few templates first and then hands the same question to the provider behind it. Apart from the
 * two pieces, items are found by the kind they report.
 */
#include "match3/engine/content/GridContentProvider.hpp"

#include "match3/engine/content/Dot.hpp"

namespace {

template <class Content, class Test>
Content* FirstWhere(const std::vector<Ref<Content>>& templates, Test test) {
    const auto found = std::ranges::find_if(templates, [&](const Ref<Content>& content) { return test(*content); });
    return found == templates.end() ? nullptr : found->Get();
}

template <class Content, class Kind>
Content* FirstOfKind(const std::vector<Ref<Content>>& templates, Kind kind) {
    return FirstWhere(templates, [kind](const Content& content) { return content.Type() == kind; });
}

// Searches the lists in the order given and stops at the first hit: the fold keeps `found` once it
// is set, so later lists are no longer searched.
template <class Test, class... Lists>
Component* FirstInAny(Test test, const Lists&... lists) {
    Component* found = nullptr;
    ((found = found ? found : FirstWhere(lists, test)), ...);
    return found;
}

}  // namespace

IGridItem* GridContentProviderBase::TryGetItemTemplate(ItemTypeEnum itemType) const {
    switch (itemType) {
        case ItemTypeEnum::Dot:
            return TryGetItemTemplate<Dot>();
        // Both pieces report `ItemTypeEnum::Dot`, and `Dot` makes that final, so a search by kind
        // could never find this one.
        case ItemTypeEnum::HelpDot:
            return TryGetItemTemplate<HelpDot>();
        default:
            return TryGetOtherItemTemplate(itemType);
    }
}

IGridUnderlay* GridContentProviderBase::TryCreateUnderlay(const UnderlayData& data, Vector3 position,
                                                          Quaternion rotation, SceneObject& parent) const {
    return CreateFrom(TryGetUnderlayTemplate(data.type), data, position, rotation, parent);
}

IGridItem* GridContentProviderBase::TryCreateItem(const ItemData& data, Vector3 position, Quaternion rotation,
                                                  SceneObject& parent) const {
    return CreateFrom(TryGetItemTemplate(data.type), data, position, rotation, parent);
}

IGridOverlay* GridContentProviderBase::TryCreateOverlay(const OverlayData& data, Vector3 position, Quaternion rotation,
                                                        SceneObject& parent) const {
    return CreateFrom(TryGetOverlayTemplate(data.type), data, position, rotation, parent);
}

IGridUnderlay* GridContentProvider::TryGetUnderlayTemplate(UnderlayTypeEnum underlayType) const {
    return FirstOfKind(underlayTemplates, underlayType);
}

IGridOverlay* GridContentProvider::TryGetOverlayTemplate(OverlayTypeEnum overlayType) const {
    return FirstOfKind(overlayTemplates, overlayType);
}

IGridItem* GridContentProvider::TryGetOtherItemTemplate(ItemTypeEnum itemType) const {
    return FirstOfKind(itemTemplates, itemType);
}

Component* GridContentProvider::TryGetTemplate(ContentClass contentClass) const {
    return FirstInAny(contentClass.includes, itemTemplates, underlayTemplates, overlayTemplates);
}

IGridUnderlay* GridContentProviderOverride::TryGetUnderlayTemplate(UnderlayTypeEnum underlayType) const {
    IGridUnderlay* own = FirstOfKind(overrideUnderlayTemplates, underlayType);
    return own ? own : originalProvider->TryGetUnderlayTemplate(underlayType);
}

IGridOverlay* GridContentProviderOverride::TryGetOverlayTemplate(OverlayTypeEnum overlayType) const {
    IGridOverlay* own = FirstOfKind(overrideOverlayTemplates, overlayType);
    return own ? own : originalProvider->TryGetOverlayTemplate(overlayType);
}

IGridItem* GridContentProviderOverride::TryGetOtherItemTemplate(ItemTypeEnum itemType) const {
    IGridItem* own = FirstOfKind(overrideItemTemplates, itemType);
    // `TryGetOtherItemTemplate` is protected and can't be called on another provider through the
    // base. The public lookup runs the same switch again and reaches its default case for the same
    // kind.
    return own ? own : originalProvider->TryGetItemTemplate(itemType);
}

Component* GridContentProviderOverride::TryGetTemplate(ContentClass contentClass) const {
    // `typeid` on a reference gives the runtime class. With `includes` instead, an override for
    // `HelpDot` would also answer a request for `Dot` and replace the plain piece.
    const auto isExactly = [&](const Component& content) { return typeid(content) == contentClass.type; };
    Component* own = FirstInAny(isExactly, overrideItemTemplates, overrideUnderlayTemplates, overrideOverlayTemplates);
    return own ? own : originalProvider->TryGetTemplate(contentClass);
}
