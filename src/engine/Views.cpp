#include "engine/Views.h"

#include "engine/BackgroundWork.h"
#include "engine/GameClock.h"
#include "engine/Routine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQuickItem>

namespace {

constexpr auto ImportRoot = ":/qt/qml";
/// How long a frame works on the items that are being built over several frames.
constexpr int IncubationSliceMs = 1;
/// How long, while the learner leaves the game alone, a frame with room works on what waits for that: long enough
/// that the popups made ahead stand before the next tap, short enough that such a frame stays well within its time.
constexpr int IdleSliceMs = 2;
/// A frame that has done this much work of its own, in nanoseconds, builds nothing more: the slice would make it one
/// of the long ones.
constexpr qint64 BusyFrameWork = 1'000'000;
/// But a build waits for no more than this many busy frames in a row.
constexpr int BusyFramesSkipped = 10;

/// One item built over several frames. Until it stands it waits under a hidden stand-in of the same size, so that
/// nothing half made is drawn or touched, and its bindings to its parent still find one.
class ViewIncubator : public QQmlIncubator {
public:
    /// `ended` is told once, when the item stands, fails or is dropped.
    ViewIncubator(QString name, QQuickItem* parent, std::function<void(QQuickItem*)> done, std::function<void()> ended)
        : QQmlIncubator(Asynchronous),
          m_name(std::move(name)),
          m_parent(parent),
          m_done(std::move(done)),
          m_ended(std::move(ended)) {
        m_waitingRoom = new QQuickItem(parent);
        m_waitingRoom->setVisible(false);
        m_waitingRoom->setSize(parent->size());
    }
    ViewIncubator(const ViewIncubator&) = delete;
    ViewIncubator& operator=(const ViewIncubator&) = delete;
    ~ViewIncubator() override {
        // What is half made goes now, while what it binds to is still whole: the engine would only let it go later.
        if (status() != Ready) {
            clear();
            delete m_root;
        }
        leaveWaitingRoom();
        end();
    }

    QQuickItem* waitingRoom() const { return m_waitingRoom; }

protected:
    void setInitialState(QObject* root) override {
        m_root = root;
        QQmlIncubator::setInitialState(root); // The initial properties.
    }

    void statusChanged(Status status) override {
        if (status == Ready || status == Error)
            end();
        if (status == Ready) {
            auto* item = qobject_cast<QQuickItem*>(object());
            if (item && m_parent) {
                item->setParentItem(m_parent);
                item->setParent(m_parent);
                leaveWaitingRoom();
            } else {
                delete object();
                item = nullptr;
            }
            m_done(item);
        } else if (status == Error) {
            qWarning().noquote() << "The view" << m_name << "cannot be made:" << errors();
            m_done(nullptr);
        }
    }

private:
    /// A build may be finished at once from within another item's polish, by a popup that opens there, while
    /// whoever polishes goes through a copy of the parent's children: the stand-in leaves them now, and goes later.
    void leaveWaitingRoom() {
        if (m_waitingRoom) {
            m_waitingRoom->setParentItem(nullptr);
            m_waitingRoom->deleteLater();
        }
    }

    void end() {
        if (m_ended)
            std::exchange(m_ended, {})();
    }

    QString m_name;
    QPointer<QQuickItem> m_parent;
    QPointer<QQuickItem> m_waitingRoom;
    QPointer<QObject> m_root;
    std::function<void(QQuickItem*)> m_done;
    std::function<void()> m_ended;
};

} // namespace

/// The engine builds asynchronously only while it has a controller, and then lists build their spare rows that way
/// too: so it has one only while something is being built, and each frame that leaves room gives that a slice of its
/// time. While a build is to stand soon, a frame gives one after a few busy frames all the same.
class Views::Incubation : public QObject, public QQmlIncubationController {
public:
    explicit Incubation(QQmlEngine& engine) : m_engine(engine) {}
    Incubation(const Incubation&) = delete;
    Incubation& operator=(const Incubation&) = delete;
    ~Incubation() override { release(); }

    void take() {
        if (!m_engine.incubationController())
            m_engine.setIncubationController(this);
    }

    /// A build of this pace has started; the returned function tells that it has ended.
    std::function<void()> count(Pace pace) {
        int& builds = pace == Pace::Soon ? m_hurried : m_waiting;
        ++builds;
        return [&builds, alive = std::weak_ptr<bool>(m_alive)] {
            if (!alive.expired())
                --builds;
        };
    }

    std::function<bool()> isIdle;

    /// Once a build has started: slices are handed out while anything is left to build.
    void follow() {
        if (m_slices.isRunning())
            return;
        if (isLeft())
            m_slices = handOutSlices();
        else
            release();
    }

private:
    bool isTaken() const { return m_engine.incubationController() == this; }
    bool isLeft() const { return m_hurried + m_waiting > 0 || (isTaken() && incubatingObjectCount() > 0); }

    void release() {
        if (isTaken())
            m_engine.setIncubationController(nullptr);
    }

    Routine handOutSlices() {
        // The frame that asked for the build has had its share of work already. Each slice comes once the frame's
        // own work is done, and only if that left room for it.
        int skipped = 0;
        do {
            co_await nextFrame();
            co_await endOfFrame();
            const bool hasRoom = GameClock::frameWork() < BusyFrameWork;
            if (m_hurried > 0 || (isTaken() && incubatingObjectCount() > m_waiting)) {
                // Something is to stand soon, or a list's rows are on their way.
                take();
                if (hasRoom || ++skipped > BusyFramesSkipped) {
                    incubateFor(IncubationSliceMs);
                    skipped = 0;
                }
            } else if (isIdle && !isIdle()) {
                // Only what waits for idleness is left: meanwhile lists make their rows at once, as they do when
                // nothing is being built.
                release();
            } else {
                take();
                if (hasRoom)
                    incubateFor(IdleSliceMs);
            }
        } while (isLeft());
        release();
    }

    QQmlEngine& m_engine;
    Routine m_slices;
    int m_hurried = 0;
    int m_waiting = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>();
};

Views::Views() = default;
Views::~Views() = default;

QQmlEngine& Views::qmlEngine() {
    if (!m_qmlEngine) {
        m_qmlEngine = std::make_unique<QQmlEngine>();
        m_qmlEngine->addImportPath(ImportRoot);
    }
    return *m_qmlEngine;
}

bool Views::exists(const QString& name) {
    return !pathOf(name).isEmpty();
}

QString Views::nameFor(const QMetaObject& controller) {
    const auto viewOf = [](const QMetaObject& type) { return QString::fromLatin1(type.className()) + "View"; };
    for (const QMetaObject* type = &controller; type; type = type->superClass()) {
        if (exists(viewOf(*type)))
            return viewOf(*type);
    }
    return viewOf(controller);
}

QQmlComponent* Views::componentAt(const QQmlEngine* engine, const QUrl& url) {
    if (!engine || engine != m_qmlEngine.get() || url.scheme() != "qrc")
        return nullptr;
    const QString name = QFileInfo(url.path()).completeBaseName();
    // The name is the view's only if no other module has a view of that name that hides it.
    return pathOf(name) == ":" + url.path() ? componentOf(name) : nullptr;
}

QQmlComponent* Views::preload(const QString& name) {
    if (!m_components.contains(name) && exists(name)) {
        auto* component =
            new QQmlComponent(&qmlEngine(), QUrl("qrc" + pathOf(name)), QQmlComponent::Asynchronous, &qmlEngine());
        if (component->isLoading()) {
            QObject::connect(
                component, &QQmlComponent::statusChanged, component, [work = BackgroundWork()] {},
                Qt::SingleShotConnection);
        }
        m_components.insert(name, component);
    }
    return m_components.value(name);
}

void Views::setIdleTest(std::function<bool()> isIdle) {
    if (!m_incubation)
        m_incubation = std::make_unique<Incubation>(qmlEngine());
    m_incubation->isIdle = std::move(isIdle);
}

QQuickItem* Views::create(const QString& name, QQuickItem* parent, QVariantMap properties) {
    properties.insert("parent", QVariant::fromValue(parent));
    auto* item = qobject_cast<QQuickItem*>(createObject(name, properties));
    if (item)
        item->setParent(parent);
    return item;
}

QObject* Views::createObject(const QString& name, const QVariantMap& properties) {
    QQmlComponent* component = componentOf(name);
    if (!component)
        return nullptr;
    QObject* object = component->isReady() ? component->createWithInitialProperties(properties) : nullptr;
    if (!object)
        qWarning().noquote() << "The view" << name << "cannot be made:" << component->errorString();
    return object;
}

std::unique_ptr<QQmlIncubator> Views::build(const QString& name, QQuickItem* parent, QVariantMap properties,
                                            std::function<void(QQuickItem*)> done, Pace pace) {
    QQmlComponent* component = parent ? componentOf(name) : nullptr;
    if (!component || !component->isReady()) {
        if (component)
            qWarning().noquote() << "The view" << name << "cannot be made:" << component->errorString();
        done(nullptr);
        return nullptr;
    }
    if (!m_incubation)
        m_incubation = std::make_unique<Incubation>(qmlEngine());
    m_incubation->take();
    auto incubator = std::make_unique<ViewIncubator>(name, parent, std::move(done), m_incubation->count(pace));
    properties.insert("parent", QVariant::fromValue(incubator->waitingRoom()));
    incubator->setInitialProperties(properties);
    component->create(*incubator);
    m_incubation->follow();
    return incubator;
}

QQmlComponent* Views::componentOf(const QString& name) {
    if (!exists(name)) {
        qWarning() << "There is no view named" << name;
        return nullptr;
    }
    QQmlComponent* component = m_components.value(name);
    if (!component || component->isLoading()) {
        component = new QQmlComponent(&qmlEngine(), QUrl("qrc" + pathOf(name)), &qmlEngine());
        m_components.insert(name, component);
    }
    return component;
}

void Views::shutDown() {
    m_incubation.reset();
    // Repeaters and lists delete their cells later; a cell that outlived the QML engine would still animate.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qDeleteAll(std::exchange(m_components, {}));
    m_qmlEngine.reset();
}

QString Views::pathOf(const QString& name) {
    // Listing every view of every module would take milliseconds before the first frame: each name is looked up
    // in the modules when it is first asked for, and the answer kept, an empty one too.
    if (m_modules.isEmpty())
        m_modules = QDir(QString(ImportRoot) + "/Lumora").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    const auto known = m_paths.constFind(name);
    if (known != m_paths.cend())
        return *known;
    QString path;
    // Where two modules have a view of one name, the last of them has it.
    for (auto module = m_modules.crbegin(); module != m_modules.crend() && path.isEmpty(); ++module) {
        const QString candidate = QString("%1/Lumora/%2/%3.qml").arg(ImportRoot, *module, name);
        if (QFileInfo::exists(candidate))
            path = candidate;
    }
    m_paths.insert(name, path);
    return path;
}
