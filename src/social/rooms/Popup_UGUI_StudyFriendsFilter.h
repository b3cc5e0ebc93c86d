#pragma once

#include "protocol/Common.h"
#include "ui/popup/PopupBase.h"

/// Chooses the courses whose friend rooms the study tab shows; at least one stays chosen. Nothing changes until the
/// choice is confirmed.
class Popup_UGUI_StudyFriendsFilter : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_StudyFriendsFilter> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList names READ names NOTIFY changed)
    Q_PROPERTY(QList<bool> toggles READ toggles NOTIFY changed)
    Q_PROPERTY(bool all READ isAll NOTIFY changed)
public:
    void Init(const QList<ContentsType>& contentsTypes);

    Q_INVOKABLE void OnChangeAll(bool value);
    /// `index` counts the courses from 0.
    Q_INVOKABLE void OnChangeItem(int index, bool value);
    Q_INVOKABLE void OnClickCompleted();

    bool CheckIsOnTrueAll() const;
    QStringList names() const;
    QList<bool> toggles() const { return m_toggles; }
    bool isAll() const { return m_all; }

signals:
    void changed();

private:
    void InitInstance() override { top()->Init(true, false, true); }

    QList<ContentsType> m_ContentsTypes;
    QList<bool> m_toggles;
    bool m_all = false;
};
