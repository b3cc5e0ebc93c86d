#pragma once

#include "avatar/rig/AvatarAnimator.h"
#include "avatar/rig/AvatarLook.h"

#include <QVector3D>

/// What every kind of avatar has: a look on the shared rig, an animator, a size, a facing and an effect. AvatarRig
/// draws it.
class AvatarFigure : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("MixAvatarController makes figures")
    Q_PROPERTY(AvatarAnimator* animator READ animator CONSTANT)
    Q_PROPERTY(QVariantMap pieces READ pieces NOTIFY lookChanged)
    Q_PROPERTY(bool hairGlare READ hasHairGlare NOTIFY lookChanged)
    Q_PROPERTY(QStringList auras READ auras NOTIFY lookChanged)
    Q_PROPERTY(QString effect READ effect NOTIFY effectChanged)
    Q_PROPERTY(QVector3D localScale READ localScale NOTIFY localScaleChanged)
public:
    explicit AvatarFigure(QObject* parent);

    void Show() { setActive(true); }
    void Hide() { setActive(false); }
    bool isActive() const { return m_isActive; }

    /// 100 fills the view. The art faces left; facing right negates the x scale.
    void SetScaleDirection(float sizeScale, bool turnLeft);
    QVector3D localScale() const { return m_localScale; }

    AvatarAnimator* animator() { return &m_animator; }
    virtual AvatarLook look() const = 0;
    QVariantMap pieces() const { return look().pieces(); }
    virtual bool hasHairGlare() const { return false; }
    /// The accessories that glow, by name.
    virtual QStringList auras() const { return {}; }
    /// The path of the effect that is showing, as the effect table gives it; empty for none.
    virtual QString effect() const { return m_effect; }

signals:
    void lookChanged();
    void effectChanged();
    void localScaleChanged();
    void activeChanged();

protected:
    void playTrigger(const char* trigger, float speed);
    /// An index that the effect table lacks takes the effect off.
    void replaceEffect(int vfxIndex);
    /// Keeps an effect that is there already, unless the index is 0, which takes it off.
    void offerEffect(int vfxIndex);

private:
    void setActive(bool isActive);

    AvatarAnimator m_animator{this};
    QVector3D m_localScale{100, 100, 100};
    QString m_effect;
    bool m_isActive = true;
};
