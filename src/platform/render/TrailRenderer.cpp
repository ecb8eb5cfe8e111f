/*
 * Keeps the marks that a moving object leaves, newest first, ages them each frame and draws a
 * ribbon through them.
 */
#include "platform/render/TrailRenderer.hpp"

void TrailRenderer::HandleLateFrame() {
    for (Mark& mark : marks_) {
        mark.age += Time::Delta();
    }
    // One expired mark stays, for the tail to shrink away from.
    while (marks_.size() > 1 && marks_[marks_.size() - 2].age >= time) {
        marks_.pop_back();
    }
    if (!emitting) {
        return;
    }
    const Vector3 position = Object().Position();
    if (marks_.empty() || glm::distance(marks_.front().position, position) >= minVertexDistance) {
        marks_.insert(marks_.begin(), {position});
    }
}

void TrailRenderer::HandleDisabled() {
    RibbonRenderer::HandleDisabled();
    Clear();
}

void TrailRenderer::Draw(DrawList& list) {
    points_.clear();
    Mark newer{Object().Position()};
    if (emitting) {
        points_.push_back(newer.position);
    }
    for (const Mark& mark : marks_) {
        // A mark past its time is drawn only as far as the trail still reaches: with ages of 0.8
        // and 1.2 and a time of 1, halfway from the newer mark to it.
        const float shown = mark.age <= time ? 1 : Math::InverseLerp(newer.age, mark.age, time);
        points_.push_back(Math::Lerp(newer.position, mark.position, shown));
        newer = mark;
    }
    DrawRibbon(list, points_);
}
