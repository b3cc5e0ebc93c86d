#pragma once

#include "avatar/NewAvatarController.h"
#include "ui/popup/PopupBase.h"

/// What the two popups for making an avatar share: four lists of parts to go through, and a zoom.
class AvatarMakerPopup : public PopupBaseImpl {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("PopupCreator opens popups")
    Q_PROPERTY(NewAvatarController* avatar READ avatar CONSTANT)
    Q_PROPERTY(QVariantList choices READ choices NOTIFY choicesChanged)
    Q_PROPERTY(qreal zoom READ zoom NOTIFY zoomChanged)
public:
    Q_INVOKABLE void OnClickFace() { cycle(m_face); }
    Q_INVOKABLE void OnClickSkin() { cycle(m_skin); }
    Q_INVOKABLE void OnClickHair() { cycle(m_hair); }
    Q_INVOKABLE void OnClickCloth() { cycle(m_top); }
    /// From 0 to 1.
    Q_INVOKABLE void OnChangeZoom(qreal zoom);
    /// Two fingers have moved that much further apart.
    Q_INVOKABLE void pinch(qreal distance);

    NewAvatarController* avatar() { return &m_avatar; }
    /// For face, skin, hair and top: the `index` of the choice and the `count` to choose from.
    QVariantList choices() const;
    qreal zoom() const { return m_zoom; }
    /// The item indexes of top, hair, face, skin, bottom and shoes.
    QList<int> chosenItems() const;

signals:
    void choicesChanged();
    void zoomChanged();

protected:
    void InitInstance() override;
    void shuffle();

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
