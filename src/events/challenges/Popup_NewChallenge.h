#pragma once

#include "core/ObjectList.h"
#include "engine/Routine.h"
#include "events/challenges/NewChallengeGroup.h"
#include "ui/popup/PopupBase.h"

/// The finished challenges, fetched the first time their tab is chosen and kept while the popup is open.
class NewChallengeDonePage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The challenges popup has it")
    Q_PROPERTY(bool shown MEMBER m_isShown NOTIFY changed)
    Q_PROPERTY(bool empty MEMBER m_isEmpty NOTIFY changed)
    Q_PROPERTY(QVariantList cells READ cellList NOTIFY changed)
public:
    using QObject::QObject;

    /// Shows the page again with what it holds.
    void Init();
    void Init(const QList<ThPacket::Challenge::ChallengeCompleteInfoPtr>& infos);
    void hide();
    bool IsInitialized = false;
    const QList<NewChallengeGroup*>& cells() const { return m_cells; }
    QVariantList cellList() const { return ObjectList(m_cells); }

signals:
    void changed();

private:
    QList<ThPacket::Challenge::ChallengeCompleteInfoPtr> m_Datas;
    QList<NewChallengeGroup*> m_cells;
    bool m_isShown = false;
    bool m_isEmpty = false;
};

/// The challenges of the month, joined ones first, on one tab, and the finished ones on the other.
class Popup_NewChallenge : public PopupBaseImpl, public SingletonPopupBase<Popup_NewChallenge> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int tab MEMBER m_tab NOTIFY changed)
    Q_PROPERTY(QVariantList cards READ cardList NOTIFY changed)
    Q_PROPERTY(NewChallengeDonePage* donePage READ donePage CONSTANT)
    Q_PROPERTY(bool joinShown MEMBER m_isJoinShown NOTIFY changed)
    Q_PROPERTY(bool doneTabShown MEMBER m_isDoneTabShown NOTIFY changed)
    /// Where the joined overlay fades to.
    Q_PROPERTY(double joinOpacity MEMBER m_joinOpacity NOTIFY changed)
public:
    /// Asks for the list and opens once it has come.
    static void Create();

    void Init(const QList<ThPacket::Challenge::ChallengeInfoPtr>& infos);
    /// 0 the challenges in progress, 1 the finished ones.
    Q_INVOKABLE void OnToggleTab(int tab);
    /// Plays the joined overlay, and opens the challenge's details as it plays.
    void JoinChallegne(const ThPacket::Challenge::ChallengeInfo& info);

    NewChallengeDonePage* donePage() { return &m_donePage; }
    const QList<NewChallengeGroup*>& cards() const { return m_cards; }
    QVariantList cardList() const { return ObjectList(m_cards); }
    int tab() const { return m_tab; }
    bool joinShown() const { return m_isJoinShown; }

signals:
    void changed();

protected:
    void OnDestroy() override;

private:
    Routine playJoined(ThPacket::Challenge::ChallengeInfo info);
    /// Shows the challenges in the cards it has, which the view keeps with their rows, and makes or lets go of the
    /// rest.
    void fillCards(const QList<ThPacket::Challenge::ChallengeInfoPtr>& infos);

    NewChallengeDonePage m_donePage{this};
    QList<NewChallengeGroup*> m_cards;
    QList<ThPacket::Challenge::ChallengeInfoPtr> m_InProgressinfos;
    QList<ThPacket::Challenge::ChallengeInfoPtr> m_ReadyInfos;
    int m_tab = 0;
    /// The tab the learner chose last, which the finished list may still be on its way to.
    int m_chosenTab = 0;
    bool m_isJoinShown = false;
    bool m_isDoneTabShown = true;
    bool m_isAskingDone = false;
    double m_joinOpacity = 0;
    Routine m_joining;
};
