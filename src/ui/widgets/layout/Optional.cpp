#include "ui/widgets/layout/Optional.h"

#include "engine/Engine.h"

#include <QQmlContext>
#include <QQmlEngine>

Optional::Optional(QQuickItem* parent) : QQuickItem(parent) {
    // Hidden, so that rows, columns and layouts leave it out: only its item is placed.
    setVisible(false);
}

Optional::~Optional() {
    delete m_item.data();
}

void Optional::setShown(bool shown) {
    if (shown == m_shown)
        return;
    m_shown = shown;
    emit shownChanged();
    sync();
}

void Optional::setDelegate(QQmlComponent* delegate) {
    if (delegate == m_delegate)
        return;
    drop();
    m_failed = false;
    m_delegate = delegate;
    emit delegateChanged();
    sync();
}

void Optional::setSource(const QUrl& source) {
    if (source == m_source)
        return;
    drop();
    dropSourceComponent();
    m_failed = false;
    m_source = source;
    emit sourceChanged();
    sync();
}

void Optional::componentComplete() {
    QQuickItem::componentComplete();
    sync();
}

void Optional::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemParentHasChanged && m_item) {
        m_item->setParentItem(value.item);
        if (value.item)
            m_item->stackAfter(this);
    }
}

void Optional::sync() {
    if (!isComponentComplete())
        return;
    if (m_shown && !m_item && !m_failed && (m_delegate || !m_source.isEmpty()) && parentItem())
        make();
    else if (!m_shown && !m_kept)
        drop();
}

QQmlComponent* Optional::component() {
    if (m_delegate)
        return m_delegate;
    if (!m_sourceComponent) {
        QQmlContext* context = qmlContext(this);
        if (!context)
            return nullptr;
        const QUrl url = context->resolvedUrl(m_source);
        // A view's file has one component, which every row that shows it shares.
        if (Engine::exists())
            m_sourceComponent = Engine::views().componentAt(context->engine(), url);
        if (!m_sourceComponent)
            m_sourceComponent = new QQmlComponent(context->engine(), url, QQmlComponent::PreferSynchronous, this);
    }
    return m_sourceComponent;
}

void Optional::make() {
    QQmlComponent* made = component();
    if (!made)
        return;
    if (!made->isReady()) {
        qWarning().noquote() << "A part cannot be made:" << made->errorString();
        m_failed = true;
        return;
    }
    // A bound component is made only in the context that it was written in, which is also where its ids are.
    QQmlContext* context = made->creationContext() ? made->creationContext() : qmlContext(this);
    QObject* object = made->beginCreate(context);
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        if (object) {
            qWarning() << "A part's delegate must be an item:" << object;
            made->completeCreate();
            delete object;
        } else {
            qWarning().noquote() << "A part cannot be made:" << made->errorString();
        }
        m_failed = true;
        return;
    }
    if (made != m_delegate)
        made->setInitialProperties(item, m_properties);
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    item->setParent(this);
    item->setParentItem(parentItem());
    item->stackAfter(this);
    m_item = item;
    made->completeCreate();
    emit itemChanged();
}

void Optional::drop() {
    QQuickItem* item = m_item;
    if (!item)
        return;
    m_item = nullptr;
    // It may be what asked for it to go, from one of its own handlers: it leaves at once and is deleted later.
    item->setVisible(false);
    item->setParentItem(nullptr);
    item->deleteLater();
    emit itemChanged();
}

void Optional::dropSourceComponent() {
    if (m_sourceComponent && m_sourceComponent->parent() == this)
        delete m_sourceComponent.data();
    m_sourceComponent = nullptr;
}
