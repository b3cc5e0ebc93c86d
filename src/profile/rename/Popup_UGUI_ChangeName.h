#pragma once

#include "protocol/Forward.h"
#include "ui/popup/PopupBase.h"

/// Changes the learner's nickname, or the name of the group they lead, for one rename item. The name is checked as
/// it is typed, here and then with the server; only a free, valid name can be confirmed.
class Popup_UGUI_ChangeName : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_ChangeName> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title MEMBER m_title NOTIFY changed)
    Q_PROPERTY(QString placeholder MEMBER m_placeholder NOTIFY changed)
    Q_PROPERTY(int longest MEMBER m_longest NOTIFY changed)
    Q_PROPERTY(QString error MEMBER m_error NOTIFY changed)
    Q_PROPERTY(bool isInvalid MEMBER m_isInvalid NOTIFY changed)
    Q_PROPERTY(QString notice MEMBER m_notice NOTIFY changed)
    Q_PROPERTY(bool hasItem MEMBER m_IsExistItem NOTIFY changed)
    Q_PROPERTY(bool canConfirm MEMBER m_canConfirm NOTIFY changed)
public:
    enum class Type { Nickname, StudyGroup };
    Q_ENUM(Type)

    static Popup_UGUI_ChangeName* Create();
    /// `leadLost` is for a group's new name refused because the learner leads the group no more, as when they handed
    /// it on from another device: the popup closes and it runs, to say so. Without it, that refusal closes the game.
    void Init(Type type, const Callback<>& leadLost = {});

    Q_INVOKABLE void OnChangeInput(const QString& text);
    Q_INVOKABLE void OnClickCoupon();
    void OnYesCallBack();

    /// Writes why a name cannot be used into `label`, or leaves it as it was.
    bool IsValidName(const QString& value, QString& label) const;
    void RequestChangeName();

signals:
    void changed();

private:
    void InitInstance() override;
    void OnDestroy() override;
    /// Asks the server whether `name` is taken, and shows its answer while the learner has not typed on.
    void check(const QString& name);
    void onChecked(const QString& name, bool exists);
    void onNicknameChanged(int result);
    void onGroupNameChanged(bool success);
    /// The name was refused though it was free when checked: the items are read again and the name checked again.
    void onRefused();
    /// Whether the learner holds a rename item of the kind, and the notice that says so.
    void readItem();
    /// The server's items, after a refusal: the rename item that the popup spends, as the server has it.
    void takeItemFrom(const QList<UserItemInfoPtr>& items);

    Type m_Type = Type::Nickname;
    QString m_title;
    QString m_placeholder;
    int m_longest = 0;
    QString m_name;
    QString m_error;
    bool m_isInvalid = false;
    QString m_notice;
    bool m_IsExistItem = false;
    int m_ItemIndex = 0;
    bool m_canConfirm = false;
    Callback<> m_leadLost;
    /// The group name that the server last refused, until the check asked after it answers.
    QString m_refusedName;
};
