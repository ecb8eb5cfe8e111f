/*
 * Binds one number of a scene object to the place that stores it. The constructor looks once for a
 * component field; if there is one, Get and Set go straight through the pointer, and otherwise
 * they use the accessors of the object or its UiRect. Neither checks that the owner still exists,
 * so IsAlive has to be asked first.
 */
#include "platform/animation/AnimatedProperty.hpp"

#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Graphic.hpp"

using enum ObjectProperty;

namespace {

int AxisOf(ObjectProperty property) {
    if (property == Z) {
        return 2;
    }
    return property == Y || property == ScaleY || property == Height ? 1 : 0;
}

// Changes a copy, so the other axes keep their values: (3, 4) with axis 1 and value 9 becomes (3,
// 9).
template <class Vector>
Vector With(Vector vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

}  // namespace

AnimatedProperty::AnimatedProperty(SceneObject& object, ObjectProperty property)
    : object_(object), property_(property), holder_(object) {
    // Needs object_ and property_ to be set, and may move holder_ from the object to the component
    // that owns the field.
    field_ = FindField();
}

float* AnimatedProperty::FindField() {
    switch (property_) {
        case Red:
            return FindColorField(&Color::r);
        case Green:
            return FindColorField(&Color::g);
        case Blue:
            return FindColorField(&Color::b);
        case Alpha:
            return FindColorField(&Color::a);
        default:
            break;
    }
    // Without a UiRect the size is that of the sprite renderer. With one, no field is returned and
    // the accessors are used.
    if ((property_ == Width || property_ == Height) && !object_->FindRect()) {
        auto& renderer = object_->Get<SpriteRenderer>();
        holder_ = renderer;
        return &renderer.size[AxisOf(property_)];
    }
    return nullptr;
}

float* AnimatedProperty::FindColorField(float Color::* channel) {
    if (auto* renderer = object_->Find<SpriteRenderer>()) {
        holder_ = renderer;
        return &(renderer->color.*channel);
    }
    // A group fades the children as well, so it is used when there are children, when one is
    // already present, or when no graphic could show the alpha. The choice is made once: a child
    // added later to a lone graphic does not fade with it.
    const bool isGroup = object_->ChildCount() > 0 || object_->Find<CanvasGroup>() || !object_->Find<Graphic>();
    if (property_ == Alpha && object_->FindRect() && isGroup) {
        // Binding alpha can therefore add a component to the object.
        auto& group = object_->GetOrAdd<CanvasGroup>();
        holder_ = group;
        return &group.alpha;
    }
    auto& graphic = object_->Get<Graphic>();
    holder_ = graphic;
    return &(graphic.color.*channel);
}

bool AnimatedProperty::Is(const SceneObject& object, ObjectProperty property) const {
    // A binding whose owner is gone matches nothing, so a search does not return it.
    return property_ == property && object_ == &object && IsAlive();
}

float AnimatedProperty::Get() const {
    if (field_) {
        return *field_;
    }
    const SceneObject& object = *object_;
    const UiRect* rect = object.FindRect();
    const int axis = AxisOf(property_);
    switch (property_) {
        case X:
        case Y:
            return rect ? rect->AnchoredPosition()[axis] : object.LocalPosition()[axis];
        case Z:
            return object.LocalPosition().z;
        case Angle:
            return Math::DeltaAngle(0, object.LocalAngle());
        case ScaleX:
        case ScaleY:
            return object.LocalScale()[axis];
        case Width:
        case Height:
            return rect->Size()[axis];
        // Active is what remains here, since the colours have a field. It reads the object's own
        // switch, whatever its parents' state.
        default:
            return object.IsActiveSelf() ? 1 : 0;
    }
}

void AnimatedProperty::Set(float value) const {
    if (field_) {
        *field_ = value;
        return;
    }
    SceneObject& object = *object_;
    UiRect* rect = object.FindRect();
    const int axis = AxisOf(property_);
    switch (property_) {
        case X:
        case Y:
            if (rect) {
                rect->SetAnchoredPosition(With(rect->AnchoredPosition(), axis, value));
            } else {
                object.SetLocalPosition(With(object.LocalPosition(), axis, value));
            }
            break;
        case Z:
            object.SetLocalPosition(With(object.LocalPosition(), axis, value));
            break;
        case Angle:
            object.SetLocalAngle(value);
            break;
        case ScaleX:
        case ScaleY:
            object.SetLocalScale(With(object.LocalScale(), axis, value));
            break;
        case Width:
        case Height:
            rect->SetSize(With(rect->Size(), axis, value));
            break;
        default:
            // Any value but exactly 0 activates, so a fade from 0 to 1 switches the object on at
            // its first step above 0.
            object.SetActive(value != 0);
            break;
    }
}
