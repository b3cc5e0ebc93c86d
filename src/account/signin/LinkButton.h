#pragma once

#include "protocol/Forward.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Links one provider to the signed-in account. LinkButtonView draws it; it follows the account's links by itself.
class LinkButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The account settings own them")
    Q_PROPERTY(QString provider READ provider CONSTANT)
    Q_PROPERTY(QString providerName READ name NOTIFY changed)
    Q_PROPERTY(bool offered READ isOffered CONSTANT)
    Q_PROPERTY(bool linked READ isLinked NOTIFY changed)
    Q_PROPERTY(bool markShown READ isMarkShown NOTIFY changed)
    Q_PROPERTY(QString caption READ caption NOTIFY changed)
public:
    explicit LinkButton(LoginType type, QObject* parent = nullptr);

    LoginType GetLoginType() const { return m_type; }
    Q_INVOKABLE virtual void OnClickLink();

    QString provider() const;
    QString name() const;
    /// False for a provider that this device cannot reach.
    bool isOffered() const;
    bool isLinked() const;
    /// Whether the mark "linked" takes the button's place.
    bool isMarkShown() const;
    QString caption() const;

signals:
    void changed();

private:
    void ConnectingCompleted();

    LoginType m_type;
};

/// Links an e-mail account or, once there is one, leads to a change of its password.
class LoginEmailButtonController : public LinkButton {
    Q_OBJECT
public:
    explicit LoginEmailButtonController(QObject* parent = nullptr);

    void OnClickLink() override;
};
