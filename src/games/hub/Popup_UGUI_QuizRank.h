#pragma once

#include "profile/Portrait.h"
#include "ui/popup/PopupBase.h"

#include <QVariantList>

namespace ThPacket::Quiz {
struct QuizRankingItem;
}
struct Card;

/// One learner's place in a unit's ranking.
class QuizRankingRow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int rank MEMBER m_rank CONSTANT)
    Q_PROPERTY(QString nickname MEMBER m_nickname CONSTANT)
    Q_PROPERTY(QString score MEMBER m_score CONSTANT)
    Q_PROPERTY(bool isMe MEMBER m_isMe CONSTANT)
    Q_PROPERTY(Portrait* portrait READ portrait CONSTANT)
public:
    QuizRankingRow(const ThPacket::Quiz::QuizRankingItem& item, QObject* parent);

    Portrait* portrait() { return &m_portrait; }

private:
    Portrait m_portrait{this};
    int m_rank = 0;
    QString m_nickname;
    QString m_score;
    bool m_isMe = false;
};

/// A unit's ranking, and the start of its game at the price of its next try.
class Popup_UGUI_QuizRank : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_QuizRank> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList rows MEMBER m_rows NOTIFY changed)
    Q_PROPERTY(QString range MEMBER m_range NOTIFY changed)
    /// What the server charges for the next try.
    Q_PROPERTY(int price MEMBER m_price NOTIFY changed)
    /// The start waits for the server or the cards.
    Q_PROPERTY(bool busy MEMBER m_isBusy NOTIFY changed)
public:
    using CardPtr = std::shared_ptr<Card>;

    /// Asks for the unit's ranking, and opens the popup with it.
    static void Create(int unit);

    void Init(const QList<std::shared_ptr<ThPacket::Quiz::QuizRankingItem>>& items, int unit, int price);
    Q_INVOKABLE void OnClickStart();
    void StartInQuizRoom();

    int price() const { return m_price; }

signals:
    void changed();

private:
    void InitInstance() override { top()->Init(true, false, true); }
    void takeCards(const QList<CardPtr>& cards);
    void setBusy(bool isBusy);
    /// The unit cannot be played: says so, and lets the learner try again.
    void sayTooFewCards();

    QVariantList m_rows;
    QString m_range;
    int m_Unit = 0;
    int m_price = 0;
    bool m_isBusy = false;
};
