#include "ui/GameWindow.h"

#include "engine/Engine.h"
#include "engine/UtilAppEngine.h"
#include "ui/popup/AndroidBackButton.h"
#include "ui/popup/PopupBaseManager.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QQuickItem>
#include <QSGRendererInterface>
#include <QScreen>
#include <QTimer>

namespace {

constexpr QSize PreferredSize(540, 960);
constexpr QSize SmallestSize(270, 480);
/// How long after the last popup that covered the screen has gone what was drawn for it is let go, in seconds: long
/// enough that a quick tap for the next popup does not wait for the screen beneath to be drawn anew.
constexpr double ReleaseAfterUncovering = 0.5;

bool isBackKey(const QEvent& event) {
    if (event.type() != QEvent::KeyPress && event.type() != QEvent::KeyRelease)
        return false;
    const int key = static_cast<const QKeyEvent&>(event).key();
    return key == Qt::Key_Escape || key == Qt::Key_Back;
}

} // namespace

GameWindow::GameWindow() {
    setTitle("Lumora");
    setMinimumSize(SmallestSize);
    resize(PreferredSize.scaled(PreferredSize.boundedTo(screen()->availableSize() * 0.9), Qt::KeepAspectRatio));
    contentItem()->setSize(size());

    auto& popups = PopupBaseManager::Instance();
    m_stage = Engine::views().create("Stage", contentItem(), {{"popups", QVariant::fromValue(&popups)}});
    if (!m_stage)
        qFatal("The game cannot be drawn: are the QML packages of packages.txt installed?");
    Engine::scenes().setLayer(m_stage->property("sceneLayer").value<QQuickItem*>());
    popups.setLayer(m_stage->property("popupLayer").value<QQuickItem*>());

    const QMetaObject& stage = *m_stage->metaObject();
    connect(m_stage, stage.property(stage.indexOfProperty("coverOrder")).notifySignal(), this,
            metaObject()->method(metaObject()->indexOfSlot("noteCovers()")));

    Engine::moments().watch(*this);
    connect(this, &QQuickWindow::frameSwapped, this, &GameWindow::prepareFonts, Qt::SingleShotConnection);
    connect(this, &QWindow::widthChanged, this, &GameWindow::redrawAfterResize);
    connect(this, &QWindow::heightChanged, this, &GameWindow::redrawAfterResize);
    connect(this, &QWindow::windowStateChanged, this, &GameWindow::updatePause);
    m_applicationState = QGuiApplication::applicationState();
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        m_applicationState = state;
        updatePause();
    });
}

GameWindow::~GameWindow() {
    delete m_stage;
    releaseTextures();
}

// A font's first use at a size sets it up, about half a millisecond each, in the frame of the first screen that has
// text of that size. Once the first frame is shown, the theme's sizes are set up, plain and bold, one between two
// frames.
void GameWindow::prepareFonts() {
    if (!m_stage)
        return;
    const QString family = m_stage->property("fontFamily").toString();
    for (const QVariant& size : m_stage->property("textSizes").toList()) {
        for (const bool bold : {false, true}) {
            QFont font(family);
            font.setPixelSize(size.toInt());
            font.setBold(bold);
            m_unpreparedFonts.append(font);
        }
    }
    prepareNextFont();
}

void GameWindow::prepareNextFont() {
    if (m_unpreparedFonts.isEmpty())
        return;
    QFontMetricsF(m_unpreparedFonts.takeFirst()).height();
    QTimer::singleShot(0, this, &GameWindow::prepareNextFont);
}

// A GL driver may take the window's new size only at the buffer swap that follows it, and so draw the first frame
// after a resize at the old size, off by the difference. A still screen draws nothing more that would mend it, so
// one frame more is drawn after the first.
void GameWindow::redrawAfterResize() {
    if (isExposed())
        connect(this, &QQuickWindow::frameSwapped, this, &QQuickWindow::update, Qt::SingleShotConnection);
}

// The scene graph keeps the shaders and upload buffers of every screen that it has drawn, grown to the largest they
// were, and a popup that covers the screen draws with many of its own; the script heap keeps the garbage of its view.
// Once the last such popup has gone and the game has been left a moment, they go, and a frame at once draws again with
// what the screen beneath needs, rather than the next tap's.
void GameWindow::noteCovers() {
    m_releasing.stop();
    if (m_stage->property("coverOrder").toReal() > 0)
        return;
    m_releasing = after(this, ReleaseAfterUncovering, [this] {
        Engine::views().qmlEngine().collectGarbage();
        releaseResources();
        UtilApp::GiveBackFreedPages();
        update();
    });
}

void GameWindow::releaseTextures() {
    // Qt's software renderer frees the texture of an image that has gone only as it makes its next frame, and
    // forgets those still to free when its window closes. So the images go first, those kept for reuse with them,
    // and one last frame of the empty window lets their textures follow.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    releaseResources();
    if (rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
        grabWindow();
}

bool GameWindow::event(QEvent* event) {
    if (!isBackKey(*event))
        return QQuickWindow::event(event);
    if (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
        AndroidBackButton::press();
    return true;
}

// A phone hides the game (Hidden) or is about to freeze it (Suspended) once another app covers it; a banner or a
// system sheet over it only makes it inactive, and the game plays on beneath.
void GameWindow::updatePause() {
    const bool isAway = m_applicationState == Qt::ApplicationSuspended || m_applicationState == Qt::ApplicationHidden;
    Engine::instance().setPaused(windowStates().testFlag(Qt::WindowMinimized) || isAway);
}
