/*
 * Listens both to the engine's resumed signal and to the application becoming active; both
 * connections end when the owner is destroyed.
 */
#include "services/device/ReturnToGame.h"

#include "engine/Engine.h"

#include <QGuiApplication>

void onReturnToGame(const QObject* owner, const Callback<>& callback) {
    QObject::connect(&Engine::instance(), &Engine::resumed, owner, [callback] { callback(); });
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, owner, [callback](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            callback();
    });
}
