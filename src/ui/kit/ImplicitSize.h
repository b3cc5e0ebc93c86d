#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

/// Holds the implicit size of the item that it is declared in, which text inputs otherwise set to their text's and
/// do not let QML set: `TextInput { ImplicitSize { width: 400 } }`. A side left unset keeps the item's own.
class ImplicitSize : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(qreal height READ height WRITE setHeight NOTIFY heightChanged)
    /// The height of the item's text, told only as it changes: the item tells of its content's size at each key, as
    /// its width moves, though its lines stay the same.
    Q_PROPERTY(qreal contentHeight READ contentHeight NOTIFY contentHeightChanged)
public:
    using QObject::QObject;

    qreal width() const { return m_width.value_or(0); }
    void setWidth(qreal width);
    qreal height() const { return m_height.value_or(0); }
    void setHeight(qreal height);
    qreal contentHeight() const { return m_contentHeight; }

signals:
    void widthChanged();
    void heightChanged();
    void contentHeightChanged();

private slots:
    void followContent();

private:
    void classBegin() override {}
    void componentComplete() override;
    void hold();

    QPointer<QQuickItem> m_item;
    std::optional<qreal> m_width;
    std::optional<qreal> m_height;
    qreal m_contentHeight = 0;
};
