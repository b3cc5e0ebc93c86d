#include "engine/UtilAppEngine.h"

#include "core/Format.h"
#include "core/WallClock.h"
#include "engine/Device.h"
#include "engine/Engine.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QThreadPool>

#include <atomic>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace UtilApp {

namespace {

void GiveBackFreedPagesNow() {
#ifdef __GLIBC__
    // The allocator keeps what was freed for the process, in pieces between what is still in use: give back to the
    // system the pages of those pieces that are free.
    malloc_trim(0);
#endif
}

} // namespace

QColor OleColorToEngineColor(qint32 oleColorValue) {
    const auto byte = [=](int index) { return oleColorValue >> (8 * index) & 0xFF; };
    return {byte(0), byte(1), byte(2), byte(3)};
}

QString EngineColorToNGUIColor(const QColor& color) {
    // QColor's own 8-bit values are rounded, and these are cut.
    constexpr int StepsPerValue = 0xFFFF / 0xFF;
    const QRgba64 rgb = color.rgba64();
    return format("[{0:X2}{1:X2}{2:X2}]", rgb.red() / StepsPerValue, rgb.green() / StepsPerValue,
                  rgb.blue() / StepsPerValue);
}

bool IsPressedMouse() {
    return QGuiApplication::mouseButtons().testAnyFlags(Qt::LeftButton | Qt::RightButton | Qt::MiddleButton);
}

QQuickItem* Instantiate(QQuickItem* attachTransform, const QString& path) {
    return Engine::views().create(path.section('/', -1), attachTransform);
}

void UnloadMemory(bool alsoDrawing) {
    Engine::views().qmlEngine().collectGarbage();
    Engine::views().qmlEngine().trimComponentCache();
    // The scene graph keeps what the screens that have gone were drawn with, such as their shaders and the buffers of
    // their batches, grown to the largest they ever were. The next frame builds again only what it draws.
    for (QWindow* window : alsoDrawing ? QGuiApplication::topLevelWindows() : QWindowList()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(window))
            quick->releaseResources();
    }
    GiveBackFreedPagesNow();
}

void GiveBackFreedPages() {
    // What a closing frees stays the game's, as free pieces between those still in use, until the allocator reuses
    // them: once a frame, for all that it freed, their pages go back. Off the main thread, which goes on drawing
    // meanwhile, though an allocation of its own may wait while the arena it needs is being trimmed.
    static bool isDue = false;
    if (std::exchange(isDue, true))
        return;
    atFrameEnd({&Engine::instance(), [] {
                    isDue = false;
                    static std::atomic_bool isGivingBack = false;
                    if (!isGivingBack.exchange(true))
                        QThreadPool::globalInstance()->start([] {
                            GiveBackFreedPagesNow();
                            isGivingBack = false;
                        });
                }});
}

void RestoreSleepTimeoutDelay(double delayTime) {
    after(&Engine::instance(), delayTime, [] { Device::Instance().setKeepScreenAwake(false); });
}

} // namespace UtilApp

void UtilDebug::DateTimeLogToDebug() {
    qDebug().noquote() << formatValue(WallClock::now());
}
