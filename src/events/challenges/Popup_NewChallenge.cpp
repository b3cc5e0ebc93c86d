#include "events/challenges/Popup_NewChallenge.h"

#include "engine/Routine.h"
#include "events/challenges/Popup_NewChallengeDetail.h"
#include "model/TutorialController.h"
#include "operations/Challenge.h"
#include "ui/popup/PopupCreator.h"

using namespace ThPacket::Challenge;

void NewChallengeDonePage::Init() {
    m_isShown = true;
    emit changed();
}

void NewChallengeDonePage::Init(const QList<ChallengeCompleteInfoPtr>& infos) {
    m_isShown = true;
    m_isEmpty = false;
    IsInitialized = true;
    if (infos.isEmpty()) {
        m_isEmpty = true;
        emit changed();
        return;
    }
    m_Datas = infos;
    qDeleteAll(m_cells);
    m_cells.clear();
    for (const ChallengeCompleteInfoPtr& info : m_Datas) {
        auto* cell = new NewChallengeGroup(this);
        cell->InitComplete(*info);
        m_cells.append(cell);
    }
    emit changed();
}

void NewChallengeDonePage::hide() {
    m_isShown = false;
    emit changed();
}

void Popup_NewChallenge::Create() {
    Packet::Challenge::GetChallengeInfoListReq(
        Callback<std::shared_ptr<ChallengeInfoListAck>>::permanent([](const auto& ack) {
            QList<ChallengeInfoPtr> infos = *ack->infos;
            std::ranges::stable_sort(infos, [](const ChallengeInfoPtr& one, const ChallengeInfoPtr& other) {
                return !*one->joined < !*other->joined;
            });
            if (!Exists())
                PopupCreator::CreatePopup<Popup_NewChallenge>()->Init(infos);
        }));
}

void Popup_NewChallenge::fillCards(const QList<ChallengeInfoPtr>& infos) {
    while (m_cards.size() < infos.size())
        m_cards.append(new NewChallengeGroup(this));
    const QList<NewChallengeGroup*> left = m_cards.mid(infos.size());
    m_cards.resize(infos.size());
    for (qsizetype at = 0; at < infos.size(); ++at) {
        if (*infos[at]->joined)
            m_cards[at]->InitInProgress(*infos[at]);
        else
            m_cards[at]->InitReady(*infos[at]);
    }
    emit changed();
    // A row may still be bound to a card that has left.
    letGoAtFrameEnd(left);
}

void Popup_NewChallenge::OnDestroy() {
    // The challenges' guide leads into this popup and out of it: once it closes, the guide is over.
    if (GuideRunners::get().isChallengeGuideRunning())
        GuideRunners::get().endChallengeGuide();
}

void Popup_NewChallenge::Init(const QList<ChallengeInfoPtr>& infos) {
    // A joined challenge's card opens its details, a large page: a spare of them is made while the learner looks at
    // the list, and goes with the list.
    PopupCreator::KeepSpare<Popup_NewChallengeDetail>(this);
    // While the challenges' guide runs, the guide leads out of the popup, and the finished tab waits.
    m_isDoneTabShown = !GuideRunners::get().isChallengeGuideRunning();
    if (m_isDoneTabShown)
        top()->Init(true, false, true);
    m_tab = 0;
    m_donePage.hide();
    m_isJoinShown = false;
    m_InProgressinfos.clear();
    m_ReadyInfos.clear();
    for (const ChallengeInfoPtr& info : infos)
        (*info->joined ? m_InProgressinfos : m_ReadyInfos).append(info);
    fillCards(m_InProgressinfos + m_ReadyInfos);
}

void Popup_NewChallenge::OnToggleTab(int tab) {
    m_chosenTab = tab;
    if (tab == m_tab && (tab == 0 || m_donePage.IsInitialized))
        return;
    if (tab == 0) {
        m_tab = 0;
        m_donePage.hide();
        emit changed();
        return;
    }
    if (m_donePage.IsInitialized) {
        m_tab = 1;
        m_donePage.Init();
        emit changed();
        return;
    }
    if (m_isAskingDone)
        return;
    m_isAskingDone = true;
    Packet::Challenge::ChallengeCompletedListReq({this, [this](const std::shared_ptr<ChallengeCompletedListAck>& ack) {
                                                      m_isAskingDone = false;
                                                      m_donePage.Init(*ack->infos);
                                                      // A learner who went back meanwhile stays where they are.
                                                      if (m_chosenTab == 1)
                                                          m_tab = 1;
                                                      else
                                                          m_donePage.hide();
                                                      emit changed();
                                                  }});
}

void Popup_NewChallenge::JoinChallegne(const ChallengeInfo& info) {
    m_joining = playJoined(info);
}

Routine Popup_NewChallenge::playJoined(ChallengeInfo info) {
    // The view fades in over 0.8 s and out over 0.3 s.
    m_isJoinShown = true;
    m_joinOpacity = 1;
    emit changed();
    co_await seconds(1.3);
    Popup_NewChallengeDetail::Create(info);
    co_await seconds(0.2);
    m_joinOpacity = 0;
    emit changed();
    co_await seconds(0.3);
    m_isJoinShown = false;
    emit changed();
}
