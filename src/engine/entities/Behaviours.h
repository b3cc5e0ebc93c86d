#pragma once

#include <QQuaternion>
#include <QVector3D>

#include <functional>

/// The rotation that turns an object towards the camera about the vertical axis only.
QQuaternion LookAtCameraYonly(const QVector3D& position, const QVector3D& camera);

/// Runs, turns and jumps a character from the keyboard.
class CharacterPlatformerController {
public:
    /// The axes run from -1 to 1.
    struct Input {
        float vertical = 0;
        float horizontalQE = 0; ///< Sideways.
        float horizontal = 0;   ///< Turning.
        bool jump = false;
    };
    /// Moves the character's collider as far as it can go, and tells whether it then stands on the ground.
    using Move = std::function<bool(const QVector3D& offset)>;

    /// One physics step.
    void step(const Input& input, float stepTime, const Move& move);

    bool IsGrounded() const { return m_isGrounded; }
    bool IsJumping() const { return m_isJumping; }
    bool isMoving() const { return m_isMoving; }
    QQuaternion rotation() const { return QQuaternion::fromEulerAngles(0, m_heading, 0); }

    float runSpeed = 3;
    float rotateSpeed = 5; ///< Degrees a step.
    float jumpSpeed = 8;
    float gravity = 20;

private:
    QVector3D m_groundVelocity;
    float m_verticalSpeed = 0;
    float m_heading = 0;
    bool m_isMoving = false;
    bool m_isGrounded = false;
    bool m_isJumping = false;
};
