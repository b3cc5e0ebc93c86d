#pragma once

#include "protocol/Forward.h"
#include "ui/popup/PopupBase.h"

#include <QColor>

class QuizListItem;
struct Card;

/// The challenge room of a course: the conversation of each unit, then the three steps of the final one.
class Popup_ChallengeMain : public PopupBaseImpl, public SingletonPopupBase<Popup_ChallengeMain> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString courseName MEMBER m_courseName NOTIFY changed)
    Q_PROPERTY(QString description MEMBER m_description NOTIFY changed)
    Q_PROPERTY(QString difficulty MEMBER m_difficulty NOTIFY changed)
    Q_PROPERTY(QColor difficultyColor MEMBER m_difficultyColor NOTIFY changed)
    Q_PROPERTY(bool isNew MEMBER m_isNew NOTIFY changed)
    Q_PROPERTY(QVariantList rows MEMBER m_rows NOTIFY changed)
public:
    using RoomAnswer = ThPacket::InRoom::DialogRoomInfoAck;

    /// `progress` may be null.
    static void Create(ContentsType contentsType, int cardIndex, const DialogRoomProgressInfoPtr& progress);
    void Init(ContentsType course, const QList<std::shared_ptr<Card>>& cards, const DialogRoomProgressInfoPtr& progress,
              const RoomAnswer& room);

signals:
    void changed();

public:
    /// The first entry of the list, or null.
    QuizListItem* firstRow() const;

private:
    void InitInstance() override { top()->Init(true, false, true); }
    void addUnitRows(ContentsType course, const RoomAnswer& room);
    void addStepRows(const Card& finalCard, const DialogRoomProgressInfo& progress, const RoomAnswer& room);
    QuizListItem& addRow();

    QString m_courseName;
    QString m_description;
    QString m_difficulty;
    QColor m_difficultyColor;
    QVariantList m_rows;
    bool m_isNew = false;
};
