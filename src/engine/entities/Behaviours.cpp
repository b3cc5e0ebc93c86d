/*
 * Computes the rotation that faces a camera about the vertical axis, and advances a character by
 * one physics step.
 */
#include "engine/entities/Behaviours.h"

#include <cmath>

namespace {
constexpr QVector3D Up(0, 1, 0);
constexpr float DeadZone = 0.1F;
} // namespace

QQuaternion LookAtCameraYonly(const QVector3D& position, const QVector3D& camera) {
    QVector3D direction = camera - position;
    direction.setY(0);
    return QQuaternion::fromDirection(direction, Up);
}

void CharacterPlatformerController::step(const Input& input, float stepTime, const Move& move) {
    // Run velocity and jump are taken from the input on the ground alone, so a jump keeps its
    // course.
    if (m_isGrounded) {
        m_isMoving = std::abs(input.vertical) > DeadZone || std::abs(input.horizontalQE) > DeadZone;
        m_groundVelocity = rotation() * QVector3D(input.horizontalQE, 0, input.vertical) * runSpeed;
        m_isJumping = input.jump;
        m_verticalSpeed = input.jump ? jumpSpeed : 0;
    }
    m_heading += input.horizontal * rotateSpeed;
    // Gravity acts while standing too: at 20 and a step of 0.02, the offset is 0.008 downwards.
    m_verticalSpeed -= gravity * stepTime;
    m_isGrounded = move((m_groundVelocity + Up * m_verticalSpeed) * stepTime);
    if (m_isGrounded)
        m_isJumping = false;
}
