#pragma once

#include "protocol/Forward.h"
#include "ui/popup/PopupBase.h"

class InviteContentsItem;

/// The courses in which the learner can invite another learner to study together, each with its friend rooms.
class Popup_UGUI_InviteStudy : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_InviteStudy> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
public:
    /// Asks for the courses, then opens the popup with them over `from`, if the learner is still there.
    static void Create(const QByteArray& guid, const PopupBaseImpl* from);
    /// Challenge courses have no friend rooms and are left out.
    void Init(const QList<LearningTogetherContentsInfoPtr>& data, const QByteArray& guid);

    QVariantList rows() const;

signals:
    void changed();

private:
    void InitInstance() override { top()->Init(true, false, true); }

    QByteArray m_GUID;
    QList<InviteContentsItem*> m_rows;
};
