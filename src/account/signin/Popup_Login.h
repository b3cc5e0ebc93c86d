#pragma once

#include "protocol/Forward.h"
#include "ui/popup/PopupBase.h"

#include <QVariantList>

/// What a learner sees who is not signed in: the providers to make an account with. The first tap on one selects
/// it, and the second goes ahead.
class Popup_Login : public PopupBaseImpl, public SingletonPopupBase<Popup_Login> {
    Q_OBJECT
    QML_ELEMENT
    /// Of each provider: `id`, `name` and `description`.
    Q_PROPERTY(QVariantList providers READ providers CONSTANT)
    Q_PROPERTY(int selected MEMBER m_selected NOTIFY selectedChanged)
    Q_PROPERTY(bool createEmailShown READ isCreateEmailShown CONSTANT)
    Q_PROPERTY(bool policyShown READ isPolicyShown CONSTANT)
public:
    QVariantList providers() const;
    static bool isCreateEmailShown();
    static bool isPolicyShown();

    Q_INVOKABLE void ToggleValueChanged(int index);
    Q_INVOKABLE void OnClickCreateAccount();
    Q_INVOKABLE void OnClickLogin();
    Q_INVOKABLE void OnClickPolicy_1();
    Q_INVOKABLE void OnClickPolicy_2();

signals:
    void selectedChanged();

private:
    void InitInstance() override;

    QList<LoginType> m_providers;
    int m_selected = 0;
};
