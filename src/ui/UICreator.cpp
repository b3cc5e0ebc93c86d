/*
 * Turns an enum value or a plain name into the name of a QML element and has the engine's views
 * create it under the given parent. The typed overloads only work out name and properties, then go
 * through the first one.
 */
#include "ui/UICreator.h"

#include "engine/Engine.h"
#include "protocol/Enum.h"

#include <QQmlEngine>
#include <QQuickItem>

// A name with "View" added wins: Card makes CardView if that exists, else Card.
QQuickItem* UICreator::Create(QQuickItem* parent, const QString& name, const QVariantMap& properties) {
    Views& views = Engine::views();
    return views.create(views.exists(name + "View") ? name + "View" : name, parent, properties);
}

QQuickItem* UICreator::Create(UIType type, QQuickItem* parent, const QVariantMap& properties) {
    return Create(parent, enumName(type), properties);
}

QQuickItem* UICreator::Create(ParticleType type, QQuickItem* parent) {
    QQuickItem* effect = Create(parent, enumName(type), {{"objectName", enumName(type)}, {"onlyDeactivate", false}});
    QQmlEngine::setObjectOwnership(effect, QQmlEngine::JavaScriptOwnership); // Lets it destroy itself.
    return effect;
}

QQuickItem* UICreator::CreateAvatar(int avatarIndex, QQuickItem* parent) {
    return Create(parent, "LegacyAvatar", {{"objectName", QString::number(avatarIndex)}, {"avatarIndex", avatarIndex}});
}
