#pragma once

#include "ui/popup/PopupBase.h"

#include <QVariantList>

namespace ThPacket::Etc {
struct QACommandAck;
}

/// The testers' console: each button has the server run a test function on the signed-in account.
class Popup_Cheat : public PopupBaseImpl, public SingletonPopupBase<Popup_Cheat> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList items READ items CONSTANT)
    Q_PROPERTY(QStringList statuses MEMBER m_statuses NOTIFY changed)
public:
    /// False with the live server.
    static bool isAvailable();
    /// Does nothing unless it is available.
    static void open();

    /// Each command's `name`, `buttons` and `useViewer`.
    QVariantList items() const;
    Q_INVOKABLE void OnClickButton(int row, int index);

signals:
    void changed();

private:
    void InitInstance() override;
    void showStatus(const ThPacket::Etc::QACommandAck& ack);

    /// Rubies, gold keys and combo, for the first three rows.
    QStringList m_statuses;
};
