// The floor of the speed figures: a bare Qt Quick window with one line of text, started as the game is started.
// With LUMORA_MOMENTS set it appends "first_frame NANOSECONDS" there, on the steady clock, as the game does.

#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <chrono>

namespace {

constexpr char Window[] = R"(
import QtQuick
Window {
    width: 540
    height: 960
    visible: true
    Text { anchors.centerIn: parent; text: "Lumora"; font.pixelSize: 32 }
}
)";

void markFirstFrame() {
    QFile moments(qEnvironmentVariable("LUMORA_MOMENTS"));
    if (moments.fileName().isEmpty() || !moments.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    moments.write("first_frame " + QByteArray::number(qint64(std::chrono::nanoseconds(now).count())) + '\n');
}

} // namespace

int main(int argc, char** argv) {
    // As the game starts its window.
    qputenv("QSG_RENDER_LOOP", "basic");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QGuiApplication application(argc, argv);

    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(Window, {});
    const std::unique_ptr<QObject> root(component.create());
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    if (!window) {
        qWarning("%s", qPrintable(component.errorString()));
        return EXIT_FAILURE;
    }
    QObject::connect(window, &QQuickWindow::frameSwapped, window, &markFirstFrame, Qt::SingleShotConnection);
    return QGuiApplication::exec();
}
