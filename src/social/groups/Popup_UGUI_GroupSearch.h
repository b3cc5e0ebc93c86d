#pragma once

#include "core/LatestAnswer.h"
#include "social/groups/GroupListItem.h"
#include "ui/popup/PopupBase.h"

/// Finds groups whose name holds a text.
class Popup_UGUI_GroupSearch : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_GroupSearch> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(GroupList* list READ list CONSTANT)
    Q_PROPERTY(bool showsNotice MEMBER m_showsNotice NOTIFY changed)
public:
    /// An invalid text says why, and leaves the shown result as it is.
    Q_INVOKABLE void OnSubmitSearch(const QString& text);
    /// The rule of a group's search text, which is a nickname's.
    static bool IsValidNickname(const QString& value);

    GroupList* list() { return &m_list; }

signals:
    void changed();

private:
    void InitInstance() override { top()->Init(true, false, true); }

    GroupList m_list{this};
    bool m_showsNotice = false;
    LatestAnswer m_searches; ///< Only the groups found for the name searched last are shown.
};
