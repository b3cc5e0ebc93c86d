#pragma once

#include "ui/popup/PopupBase.h"

/// Founds a group for gold keys: a name of 2 to 8 letters or digits, which a guide line checks as it is typed.
class Popup_UGUI_GroupCreate : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_GroupCreate> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString guide MEMBER m_guide NOTIFY changed)
    Q_PROPERTY(bool isNameValid MEMBER m_isNameValid NOTIFY changed)
    Q_PROPERTY(int price READ price CONSTANT)
public:
    static constexpr int ShortestName = 2;
    static constexpr int LongestName = 8;

    Popup_UGUI_GroupCreate();

    /// Rewrites the guide line for the name as it now stands.
    Q_INVOKABLE void OnChange(const QString& name);
    Q_INVOKABLE void OnClickCreate(const QString& name);

    static int price();
    /// The guide line for a name: what is wrong with it, or the rule when nothing is.
    static QString guideFor(const QString& name);

signals:
    void changed();

private:
    void InitInstance() override { top()->Init(true, false, true); }

    QString m_guide;
    bool m_isNameValid = false;
};
