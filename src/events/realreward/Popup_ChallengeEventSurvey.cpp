/*
 * Carries a prize winner through a four-page form and hands the details to the server at the end.
 * Create fetches what was sent before, SetInitialData stores it, and Init replays it when page 2
 * or 3 is entered, so it has to be stored before those pages. Every setter ends in its page's
 * check, which decides m_canNext and emits changed for the view. OnClickReward asks for the
 * event's state once more, and the answer leads either to send or to tellTooLate.
 */
#include "events/realreward/Popup_ChallengeEventSurvey.h"

#include "core/ContactDetails.h"
#include "core/StringExtension.h"
#include "events/realreward/Popup_ChallengeEventProgress.h"
#include "model/MyAccount.h"
#include "operations/Etc.h"
#include "protocol/Etc.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/popup/PopupCreator.h"

namespace {

// Counted in characters of what TypedText returns, for the guardian's name and relation alike: one
// character keeps Next shut, two are enough.
constexpr int ShortestGuardianText = 2;

} // namespace

// The answer is tied to the popup manager, since the form itself is made only once the answer has
// come.
void Popup_ChallengeEventSurvey::Create() {
    Packet::Etc::RealRewardEventSubmittedPrivacyInfoReq(
        {&PopupBaseManager::Instance(),
         [](const std::shared_ptr<ThPacket::Etc::RealRewardEventSubmittedPrivacyInfoAck>& ack) {
             if (auto* form = PopupCreator::CreatePopup<Popup_ChallengeEventSurvey>()) {
                 form->SetInitialData(ack);
                 // A new form stands on page 0, and this first step brings it to page 1 through
                 // the same path as a tap on Next. A form already further on keeps its page.
                 if (form->m_Page == 0)
                     form->OnClickNext();
             }
         }});
}

void Popup_ChallengeEventSurvey::SetInitialData(
    const std::shared_ptr<ThPacket::Etc::RealRewardEventSubmittedPrivacyInfoAck>& ack) {
    // An empty phone number means that there are no earlier details. The form then opens blank,
    // because m_HasInitialData is not set.
    if (!ack || ack->phoneNumber->isEmpty())
        return;
    m_Phone = ack->phoneNumber;
    m_IsOver14 = ack->over14YearsOld;
    m_Parents_Name = ack->parentName;
    m_Parents_Relation = ack->parentRelation;
    m_Parents_Mail = ack->parentEmail;
    m_Age = ack->ageGroup;
    m_Star = ack->starRating;
    m_HasInitialData = true;
}

void Popup_ChallengeEventSurvey::InitInstance() {
    top()->Init(true, false, true);
    // Page 0 lies before the four pages; leaving it through OnClickNext is what runs Init for page
    // 1.
    m_Page = 0;
    m_nickname = MyAccount::NickName();
}

void Popup_ChallengeEventSurvey::OnClickNext() {
    // Page 0 is left without m_canNext, which no check has set by then. The last page has no next
    // one.
    if (m_Page >= Pages || (m_Page > 0 && !m_canNext))
        return;
    ++m_Page;
    Init();
    emit changed();
}

void Popup_ChallengeEventSurvey::Init() {
    // Each page starts shut and is opened by its own case below; page 4 has none and stays shut,
    // as it is left by sending.
    m_canNext = false;
    switch (m_Page) {
    case 1: m_canNext = true; break;
    case 2:
        m_isAgreementLocked = false;
        m_infoAgree = false;
        m_minorAgree = false;
        m_parentsAgree = false;
        if (m_HasInitialData) {
            // The earlier details go in as the learner's own input would, so Next follows from them.
            const QString phone = m_Phone;
            const QString name = m_Parents_Name;
            const QString relation = m_Parents_Relation;
            const QString mail = m_Parents_Mail;
            setPhone(phone);
            // Both consents were cleared above, so this call is not turned away as a repeated
            // choice, and false picks the guardian's consent.
            chooseOver14(m_IsOver14);
            setParentName(name);
            setParentRelation(relation);
            setParentMail(mail);
            // The guardian's tick is not among the stored details, so it is set for all of them.
            // It counts only together with m_minorAgree.
            setParentsAgree(true);
        }
        // Without earlier details no setter has run, and this call is the one that works out Next
        // for the blank page.
        CheckNextable_Page2();
        break;
    case 3:
        m_agePosition = -1;
        m_isAgeLocked = false;
        if (m_HasInitialData) {
            // The reverse of chooseAge: 10 gives position 0 and 60 gives 5. An age of 0 gives -1
            // and 70 gives 6; both are passed over, and the learner has to choose.
            if (const int position = m_Age / 10 - 1; position >= 0 && position < AgeGroups)
                chooseAge(position);
            setStar(m_Star);
        } else {
            // -1 stands for no rating yet and holds Next back until the slider moves.
            m_Star = -1;
        }
        CheckNextable_Page3();
        break;
    default: break;
    }
}

void Popup_ChallengeEventSurvey::setPhone(const QString& text) {
    m_Phone = text.left(LongestPhone);
    CheckNextable_Page2();
}

void Popup_ChallengeEventSurvey::setParentName(const QString& text) {
    m_Parents_Name = text.left(LongestName);
    CheckNextable_Page2();
}

void Popup_ChallengeEventSurvey::setParentRelation(const QString& text) {
    m_Parents_Relation = text.left(LongestRelation);
    CheckNextable_Page2();
}

void Popup_ChallengeEventSurvey::setParentMail(const QString& text) {
    m_Parents_Mail = text.left(LongestMail);
    CheckNextable_Page2();
}

void Popup_ChallengeEventSurvey::chooseOver14(bool isOver14) {
    // A chosen consent cannot be taken back, only changed for the other one.
    if ((isOver14 && m_infoAgree) || (!isOver14 && m_minorAgree))
        return;
    // From here on one of the two consents is set, and the early return above keeps a second tap
    // from clearing it.
    m_isAgreementLocked = true;
    m_infoAgree = isOver14;
    m_minorAgree = !isOver14;
    m_IsOver14 = isOver14;
    CheckNextable_Page2();
}

void Popup_ChallengeEventSurvey::setParentsAgree(bool on) {
    m_parentsAgree = on;
    CheckNextable_Page2();
}

void Popup_ChallengeEventSurvey::chooseAge(int position) {
    if (position < 0 || position >= AgeGroups)
        return;
    m_isAgeLocked = true;
    m_agePosition = position;
    // Position 2 is stored as 30, the form in which the age is sent.
    m_Age = (position + 1) * 10;
    CheckNextable_Page3();
}

// The fraction is dropped before the range is applied: 4.9 becomes 4, 0.5 becomes 0 and then 1,
// and 7.2 becomes 5.
void Popup_ChallengeEventSurvey::setStar(double value) {
    // As the slider, which holds no value beyond its range.
    m_Star = std::clamp(static_cast<int>(value), LowestStar, HighestStar);
    CheckNextable_Page3();
}

void Popup_ChallengeEventSurvey::CheckNextable_Page2() {
    // m_canNext belongs to the page shown, so a setter called on another page leaves it alone and
    // only tells the view.
    if (m_Page == 2) {
        const bool isGuardianGiven = m_minorAgree &&
                                     StringExtension::TypedText(m_Parents_Name).size() >= ShortestGuardianText &&
                                     StringExtension::TypedText(m_Parents_Relation).size() >= ShortestGuardianText &&
                                     ContactDetails::isEmailAddress(m_Parents_Mail) && m_parentsAgree;
        // Worked out afresh at every change, so spoiling the phone number shuts Next again.
        m_canNext = ContactDetails::isPhoneNumber(m_Phone) && (m_infoAgree || isGuardianGiven);
    }
    emit changed();
}

// Only ever opens Next: an age or a rating can be changed but not taken back, and Init has shut
// the page on entry.
void Popup_ChallengeEventSurvey::CheckNextable_Page3() {
    if (m_Page == 3 && m_isAgeLocked && m_Star != -1)
        m_canNext = true;
    emit changed();
}

void Popup_ChallengeEventSurvey::OnClickReward() {
    if (m_Page != Pages || isClosing() || m_isAsking)
        return;
    // The server keeps the details only while they may still be changed, and drops them in silence after that, so
    // the state is asked first: the window may have closed while the form was open.
    m_isAsking = true;
    Packet::Etc::RealRewardEventProgressInfoReq(
        {this, [this](const std::shared_ptr<ThPacket::Etc::RealRewardEventProgressInfoAck>& info) {
             // Cleared before the returns below, so that a missing answer leaves the button usable
             // for another try.
             m_isAsking = false;
             // Asked again here, as the form may have begun to close while the answer was on its
             // way.
             if (!info || isClosing())
                 return;
             // Shares the rule that enables the claim button of the event's popup, so the two
             // cannot disagree.
             if (Popup_ChallengeEventProgress::takesDetails(int(*info->rewardState)))
                 send();
             else
                 tellTooLate();
         }});
}

void Popup_ChallengeEventSurvey::send() {
    Packet::Etc::RealRewardEventPrivacyInfoSubmitNtf(m_Phone, m_Age, m_Star, m_IsOver14,
                                                     StringExtension::TypedText(m_Parents_Name),
                                                     StringExtension::TypedText(m_Parents_Relation), m_Parents_Mail);
    close();
}

void Popup_ChallengeEventSurvey::tellTooLate() {
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init(StringTable::GetString("challenge_event_survey_too_late"), {}, Popup_UGUI_MessageBox::Type::Confirm);
    box->exitsAnswerYes();
    box->OnYesCallBack = {this, [this] {
                              Popup_ChallengeEventProgress::Create();
                              close();
                          }};
}
