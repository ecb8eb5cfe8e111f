/*
 * Feeds the inherited velocity move every frame, even when stopped, so slope probing and gravity
 * handling go on.
 */
#include "kit/walker/CharacterMover.hpp"

#include "platform/physics/RigidBody.hpp"

namespace TamskAssets::Movement {

void CharacterMover::HandleCreated() {
    m_Rigidbody = Object().Find<RigidBody>();
}

void CharacterMover::HandleFrame() {
    Move(*m_Rigidbody, canMove_ ? direction_ * linearSpeed : Vector3(0));
}

}  // namespace TamskAssets::Movement
