#include "engine/Views.h"

#include "engine/BackgroundWork.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace {
constexpr auto ImportRoot = ":/qt/qml";
}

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

QQuickItem* Views::create(const QString& name, QQuickItem* parent, QVariantMap properties) {
    properties.insert("parent", QVariant::fromValue(parent));
    auto* item = qobject_cast<QQuickItem*>(createObject(name, properties));
    if (item)
        item->setParent(parent);
    return item;
}

QObject* Views::createObject(const QString& name, const QVariantMap& properties) {
    if (!exists(name)) {
        qWarning() << "There is no view named" << name;
        return nullptr;
    }
    QQmlComponent* component = m_components.value(name);
    if (!component || component->isLoading()) {
        component = new QQmlComponent(&qmlEngine(), QUrl("qrc" + pathOf(name)), &qmlEngine());
        m_components.insert(name, component);
    }
    QObject* object = component->isReady() ? component->createWithInitialProperties(properties) : nullptr;
    if (!object)
        qWarning().noquote() << "The view" << name << "cannot be made:" << component->errorString();
    return object;
}

void Views::shutDown() {
    // Repeaters and lists delete their cells later; a cell that outlived the QML engine would still animate.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qDeleteAll(std::exchange(m_components, {}));
    m_qmlEngine.reset();
}

QString Views::pathOf(const QString& name) {
    if (m_paths.isEmpty()) {
        for (const QFileInfo& module : QDir(QString(ImportRoot) + "/Lumora").entryInfoList(QDir::Dirs)) {
            for (const QFileInfo& file : QDir(module.filePath()).entryInfoList({"*.qml"}))
                m_paths.insert(file.baseName(), file.filePath());
        }
    }
    return m_paths.value(name);
}
