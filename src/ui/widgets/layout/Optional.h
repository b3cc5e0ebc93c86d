#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/// A part of a view that is made only while it is shown: `Optional { shown: ...; Label {...} }`. Its item stands among
/// the parent's children right after the part, as a repeater's would, so that rows, columns and layouts place it and
/// its own Layout properties count; the part itself takes no room. Much cheaper than a repeater of one, which makes a
/// whole model to tell whether there is anything to show: a view with many such parts, a list's row above all, makes
/// little for what it leaves out. Instead of a delegate it may name a `source`, a view's file with the `properties` to
/// make it with: the file is not even read before the part is first made, for a large part that shows only later.
class Optional : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ isShown WRITE setShown NOTIFY shownChanged)
    /// Once made, the item stays, hidden or not as it says, until the part goes: for what is costly to make again.
    Q_PROPERTY(bool kept MEMBER m_kept NOTIFY keptChanged)
    Q_PROPERTY(QQmlComponent* delegate READ delegate WRITE setDelegate NOTIFY delegateChanged)
    /// A file, found beside the file that the part is written in, for when it has no delegate.
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    /// The properties, required ones among them, that the source's item is made with.
    Q_PROPERTY(QVariantMap properties MEMBER m_properties NOTIFY propertiesChanged)
    /// The item while it is shown, or null.
    Q_PROPERTY(QQuickItem* item READ item NOTIFY itemChanged)
    Q_CLASSINFO("DefaultProperty", "delegate")

public:
    explicit Optional(QQuickItem* parent = nullptr);
    ~Optional() override;

    bool isShown() const { return m_shown; }
    void setShown(bool shown);
    QQmlComponent* delegate() const { return m_delegate; }
    void setDelegate(QQmlComponent* delegate);
    QUrl source() const { return m_source; }
    void setSource(const QUrl& source);
    QQuickItem* item() const { return m_item; }

signals:
    void shownChanged();
    void keptChanged();
    void delegateChanged();
    void sourceChanged();
    void propertiesChanged();
    void itemChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    /// Makes or drops the item as `shown` and `kept` say.
    void sync();
    void make();
    /// The delegate, or else the source's component, read the first time that it is asked for.
    QQmlComponent* component();
    void drop();
    /// Forgets the source's component, and deletes it if it is the part's own.
    void dropSourceComponent();

    bool m_shown = false;
    bool m_kept = false;
    QPointer<QQmlComponent> m_delegate;
    QUrl m_source;
    QVariantMap m_properties;
    /// The view's own component, shared with every other part and view that makes it, or else one of the part's.
    QPointer<QQmlComponent> m_sourceComponent;
    /// What it has cannot be made: it is not tried again, nor warned of again, before the delegate or source changes.
    bool m_failed = false;
    QPointer<QQuickItem> m_item;
};
