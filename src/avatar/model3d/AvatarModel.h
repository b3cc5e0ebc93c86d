#pragma once

#include <QMap>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

/// Something that hangs on a bone of the model.
struct AvatarItem {
    QString attachPath;
    QUrl texture;
    /// Multiplies the size of an aura's glow.
    float particleScale = 1;
};

/// The oldest avatar, a 3D figure that AvatarModelView draws: its texture, its effect and the items on its bones.
class AvatarModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ IsShow NOTIFY changed)
    Q_PROPERTY(QUrl texture READ texture NOTIFY changed)
    Q_PROPERTY(QString effect READ effect NOTIFY changed)
    Q_PROPERTY(QVariantList items READ itemList NOTIFY changed)
public:
    explicit AvatarModel(QObject* parent = nullptr);

    bool IsShow() const { return m_isShown; }
    void Show() { setShown(true); }
    void Hide() { setShown(false); }

    /// A texture that does not exist changes nothing.
    void SetTexture(const QUrl& texture);
    void SetTexture(const QString& path) { SetTexture(textureAt(path)); }
    void SetTexture(int modelIndex);
    void SetVFX(const QString& name);
    void SetVFX(int index);

    /// Replaces the item of that name.
    void attach(const QString& itemName, const AvatarItem& item);
    const QMap<QString, AvatarItem>& items() const { return m_items; }
    QUrl texture() const { return m_texture; }
    QString effect() const { return m_effect; }

    /// The built-in texture of a path such as "Avatar/Textures/1001"; empty if there is none.
    static QUrl textureAt(const QString& path);

signals:
    void changed();

private:
    void setShown(bool isShown);
    QVariantList itemList() const;

    QUrl m_texture;
    QString m_effect;
    QMap<QString, AvatarItem> m_items;
    bool m_isShown = true;
};
