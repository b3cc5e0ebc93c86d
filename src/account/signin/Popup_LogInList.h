#pragma once

#include "protocol/Forward.h"
#include "ui/popup/PopupBase.h"

#include <QColor>
#include <QVariantList>

/// The ways into an existing account, with a mark on those that this device has used.
class Popup_LogInList : public PopupBaseImpl, public SingletonPopupBase<Popup_LogInList> {
    Q_OBJECT
    QML_ELEMENT
    /// Of each provider: `id`, `caption` and `used`.
    Q_PROPERTY(QVariantList providers READ providers NOTIFY changed)
    Q_PROPERTY(QColor usedColor READ usedColor CONSTANT)
public:
    /// Opens once the server has said which providers were used. `type` is marked too.
    static void Create(LoginType type);
    void Init(const QList<LoginType>& usedBefore);

    QVariantList providers() const;
    static QColor usedColor();

    Q_INVOKABLE void OnClickProvider(int index);
    Q_INVOKABLE void OnClickForgotten();
    void OnClickClose() override;

signals:
    void changed();

private:
    void InitInstance() override;

    QList<LoginType> m_providers;
    QList<LoginType> m_usedBefore;
};
