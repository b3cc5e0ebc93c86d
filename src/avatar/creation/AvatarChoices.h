#pragma once

#include "avatar/NewAvatarController.h"

/// Making an avatar: four lists of parts to go through, a bottom and shoes that stay, and a zoom. The popups for
/// making an avatar and the first run's avatar page share it.
class AvatarChoices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen makes it")
    Q_PROPERTY(NewAvatarController* avatar READ avatar CONSTANT)
    Q_PROPERTY(QVariantList choices READ choices NOTIFY choicesChanged)
    Q_PROPERTY(qreal zoom READ zoom NOTIFY zoomChanged)
public:
    explicit AvatarChoices(QObject* parent = nullptr) : QObject(parent) {}

    /// Reads the parts on offer, puts on the bottom and the shoes, draws a random avatar and zooms half way.
    void setUp();

    Q_INVOKABLE void OnClickFace() { cycle(m_face); }
    Q_INVOKABLE void OnClickSkin() { cycle(m_skin); }
    Q_INVOKABLE void OnClickHair() { cycle(m_hair); }
    Q_INVOKABLE void OnClickCloth() { cycle(m_top); }
    /// From 0 to 1.
    Q_INVOKABLE void OnChangeZoom(qreal zoom);
    /// Two fingers have moved that much further apart.
    Q_INVOKABLE void pinch(qreal distance);
    /// Each list to an entry of its own, every entry as likely.
    void shuffle();

    NewAvatarController* avatar() { return &m_avatar; }
    /// For face, skin, hair and top: the `index` of the choice and the `count` to choose from.
    QVariantList choices() const;
    qreal zoom() const { return m_zoom; }
    /// The item indexes of top, hair, face, skin, bottom and shoes.
    QList<int> chosenItems() const;

signals:
    void choicesChanged();
    void zoomChanged();

private:
    struct Choice {
        Rows<ItemInfo> infos;
        int index = -1;
    };

    void cycle(Choice& choice);

    NewAvatarController m_avatar{this};
    Choice m_face;
    Choice m_skin;
    Choice m_hair;
    Choice m_top;
    QList<int> m_fixedItems;
    qreal m_zoom = 0;
};
