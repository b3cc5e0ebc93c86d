/*
 * Plays a conversation between two avatars, one line at a time, from the list of lines held in
 * LearningInfo. start chooses the lines, makes a marker for each scored one and normally plays the
 * first; NextStep then waits, moves on by one line and plays it, or completes the conversation
 * after the last. SetAvatarState turns the state of the speaking step into avatar triggers and
 * screen hints. start has to come first, because it sets the speaking step and the line that the
 * others work on.
 */
#include "speech/conversation/SpeakingConversationControl.h"

#include "engine/GameClock.h"
#include "lesson/engine/LearningInfo.h"
#include "lesson/engine/LearningTest.h"
#include "model/TutorialController.h"
#include "services/analytics/AnalyticsManager.h"
#include "speech/conversation/UIResultChallenge.h"
#include "speech/step/Speaking.h"
#include "speech/ui/UISpeaking.h"
#include "ui/popup/PopupCreator.h"
#include "ui/sound/SoundController.h"
#include "ui/sound/SoundManager.h"

namespace {

// In seconds: both the wait before the partner first prompts a silent learner and the gap between
// later prompts.
constexpr double ChaseUpInterval = 10;
constexpr float CompletionDelay = 1;

// Gives a reference, so that the assignment in start replaces the list in LearningInfo itself and
// not a copy.
ConversationLines& dialogue() {
    return LearningInfo::Instance().ChallengeConversationInfos;
}

// Judges the whole list by its first line. For an empty list value(0) gives a null line, which
// counts as no match.
bool holdsLinesOf(ContentsType contentsType, int cardIndex) {
    const ConversationLine first = dialogue().value(0);
    return first && first->ContentsType == contentsType && first->CardIndex == cardIndex;
}

} // namespace

// Returns false when the card has no lines. The step, texts and start time have been reset by
// then, and m_line is null, which makes Play do nothing.
bool SpeakingConversationControl::start(ContentsType contentsType, int cardIndex, Speaking& speaking) {
    const bool isChallenge = LearningInfo::Instance().IsChallenge;
    auto& analytics = AnalyticsManager::Instance();
    m_Speaking = &speaking;
    UIResultChallenge::Delete();
    m_isListening = false;
    m_startTime = GameClock::now();
    analytics.logUserAction("tutorial_conversation_start", {{"cardindex", cardIndex}});
    m_Step = 0;
    m_npcText.clear();
    m_userText.clear();
    SetActive(true);

    // A challenge keeps the lines already in the list if they belong to this card; in every other
    // case they are loaded again and replace what was there.
    if (!isChallenge || !holdsLinesOf(contentsType, cardIndex))
        dialogue() = TutoConversationInfo::GetTutoConversationInfo(contentsType, cardIndex);
    m_line = dialogue().value(0);
    if (!m_line)
        return false;

    // One marker for each scored line, in the order of the dialogue. InitStepUI relies on this
    // when it takes a count of scored lines as an index.
    m_markers = QList<ChallengeStepUIControl>(std::ranges::count_if(dialogue(), Conversation::isScored));
    dressAvatars();
    SetFocusUI(false);
    if (m_line->User) {
        if (isChallenge)
            analytics.logUserAction("beta_end_of_learning", {{"CardIndex", cardIndex}});
        SetSpeakingData();
    }
    // The tutorial's own conversation waits for its guide; the conversation that it sets as a quiz plays as any.
    if (!isTutorial() || TutorialController::Instance().IsChallengeQuiz)
        Play();
    SoundController::Instance().BgmSoundFade(SoundController::FadeType::FadeOut, 0, true);
    return true;
}

void SpeakingConversationControl::dressAvatars() {
    // The first line that is not the learner's decides the partner's avatar. If the learner has
    // all the lines, the name stays empty.
    const auto npcLine = std::ranges::find_if(dialogue(), [](const ConversationLine& line) { return !line->User; });
    const QString name = npcLine == dialogue().end() ? QString() : (*npcLine)->Avatar;
    m_npc.setCharacter(name);
    m_npc.SetScaleAndDirection(Conversation::avatarScale(name), false);
    if (LearningTest::IsTest())
        m_user.SetAvatarWithItem(0, {}, -1);
    else
        m_user.followLearner();
    m_user.SetDirection(true);
}

void SpeakingConversationControl::SetBackground() {
    m_backgroundUrl = Conversation::backgroundUrl(LearningInfo::Instance().ContentsType);
    emit changed();
}

void SpeakingConversationControl::Play() {
    if (!m_line)
        return;
    // Only the box of the line's speaker gets text, and the other is emptied. The learner's text
    // is set directly because ShowNpcTextBox emits the change signal for both.
    m_userText = m_line->User ? m_line->Interpretation : QString();
    ShowNpcTextBox(m_line->User ? QString() : m_line->Interpretation);
    m_Speaking->UISpeaking->InitSentence();

    const bool isScored = Conversation::isScored(m_line);
    InitStepUI(isScored ? int(std::ranges::count_if(dialogue().first(m_Step), Conversation::isScored)) : -1);
    // Above difficulty 0 a scored line goes straight to Ready, without the native sound being
    // called for first.
    if (isScored && LearningInfo::Instance().ChallengeDifficulty > 0) {
        m_Speaking->TrimSound();
        m_Speaking->setState(SpeakingState::Ready);
    } else {
        m_Speaking->UISpeaking->OnClickNativeSound();
    }
}

Routine SpeakingConversationControl::NextStep(double delay) {
    m_Speaking->UISpeaking->hideRepeatButton();
    co_await seconds(delay);
    // The speaking step may be destroyed during the wait, which turns the QPointer null, so it is
    // tested again before its next use.
    if (!m_Speaking)
        co_return;
    m_Speaking->UISpeaking->cleanUp();
    // Tested before m_Step moves, so the index stays on the last line: with 6 lines, step 5
    // completes and m_Step remains 5.
    if (m_Step + 1 >= dialogue().size()) {
        Complete();
        co_return;
    }
    m_line = dialogue()[++m_Step];
    m_Speaking->UISpeaking->forgetBlanks();
    // The entry for the learner's line is put in place before Play starts that line, as start does
    // for the first one.
    if (m_line->User)
        SetSpeakingData();
    if (Conversation::isScored(m_line)) {
        SetFocusUI(true);
        AnalyticsManager::Instance().logUserAction("tutorial_conversation_start_talking",
                                                   {{"cardindex", m_line->CardIndex}});
    }
    Play();
}

void SpeakingConversationControl::Complete() {
    m_ChaseUp.stop();
    m_Speaking->Complete(true, CompletionDelay);
}

void SpeakingConversationControl::SetAvatarState(SpeakingState state) {
    // Each change of state ends the prompting, so it runs only while the state is Ready.
    m_ChaseUp.stop();
    const bool isScored = m_line && Conversation::isScored(m_line);
    m_isRepeatHintShown = false;
    switch (state) {
    case SpeakingState::PlayingNative:
    case SpeakingState::ConversationRepeat:
        // The owner of the line talks while the other stands idle. Without a current line, the
        // learner's side is taken.
        if (m_line && !m_line->User)
            act("Idle", "Talk");
        else
            act("Talk", "Idle");
        m_isHandShown = false;
        break;
    case SpeakingState::Ready:
        act("Think", "Idle");
        m_isListening = false;
        m_ChaseUp = chaseUp();
        if (isScored)
            SetFocusUI(true);
        break;
    case SpeakingState::Retry:
        act("Idle", "Disappoint");
        m_isListening = false;
        if (isScored) {
            // Shows the hand without dimming the screen. SetFocusUI would switch both together, so
            // the two flags are set one by one.
            m_isDimmed = false;
            m_isHandShown = true;
        }
        break;
    case SpeakingState::Recording:
        act("Think", "Idle");
        SetFocusUI(false);
        m_isListening = true;
        break;
    case SpeakingState::Analysis:
        act("Talk", "Idle");
        SoundManager::Instance().PlaySFX("SE_ComboRevival");
        emit analysing();
        break;
    case SpeakingState::Success:
        act("Success", "Understand");
        m_isListening = false;
        SoundManager::Instance().PlaySFX("SE_16_ ScoringRight");
        emit succeeded();
        break;
    default: break;
    }
    emit changed();
}

// Waits before the first trigger, so a learner who starts in time is not prompted. The loop has no
// end of its own and depends on m_ChaseUp being stopped.
Routine SpeakingConversationControl::chaseUp() {
    for (;;) {
        co_await seconds(ChaseUpInterval);
        m_npc.SetTrigger("ChaseUp");
    }
}

void SpeakingConversationControl::act(const QString& learner, const QString& partner) {
    m_user.SetTrigger(learner);
    m_npc.SetTrigger(partner);
}

// The pointer still belongs to the list in LearningInfo and must not be kept beyond a start that
// loads new lines. It is null when the learner has no line.
const TutoConversationInfo* SpeakingConversationControl::firstLearnerLine() const {
    const auto line = std::ranges::find_if(dialogue(), &TutoConversationInfo::User);
    return line == dialogue().end() ? nullptr : line->get();
}

double SpeakingConversationControl::elapsedTime() const {
    return GameClock::now() - m_startTime;
}

// Needs a current line, because both the key and the step of the entry come from m_line.
void SpeakingConversationControl::SetSpeakingData() {
    SpeakingData data;
    data.CardIndex = LearningInfo::Instance().cardIndex();
    data.ConversationStep = m_line->Step;
    m_Speaking->STTPartialTexts.insert(Speaking::lineKey(m_line->Step), data);
}

void SpeakingConversationControl::ShowNpcTextBox(const QString& text) {
    m_npcText = text;
    emit changed();
}

void SpeakingConversationControl::ShowUserTextBox(const QString& text) {
    m_userText = text;
    emit changed();
}

void SpeakingConversationControl::SetFocusUI(bool on) {
    m_isDimmed = m_isHandShown = on;
    emit changed();
}

void SpeakingConversationControl::showRepeatHint() {
    m_isRepeatHintShown = true;
    emit changed();
}

// Off removes the ring but leaves the tick, so markers already reached stay ticked: after steps 0
// and 1, both are ticked and only marker 1 is ringed. A step outside the list, such as -1, just
// clears the rings.
void SpeakingConversationControl::InitStepUI(int step) {
    for (ChallengeStepUIControl& marker : m_markers)
        marker.Off();
    if (step >= 0 && step < m_markers.size())
        m_markers[step].On();
    emit changed();
}

QVariantList SpeakingConversationControl::steps() const {
    QVariantList steps;
    // With fewer than two scored lines there is no progress to show, and the list stays empty.
    if (m_markers.size() < 2)
        return steps;
    for (const ChallengeStepUIControl& marker : m_markers)
        steps.append(QVariantMap{{"ticked", marker.isTicked}, {"ringed", marker.isRinged}});
    return steps;
}

// Adds one entry for each line of the dialogue, scored or not, so that currentLine is an index
// into the record as well. A line without a result keeps the default grade.
ConversationRecord SpeakingConversationControl::endConversation() {
    m_ChaseUp.stop();
    HideNpcTextBox();
    HideUserTextBox();
    ConversationRecord record{.lines = {}, .currentLine = m_Step};
    for (const ConversationLine& line : std::as_const(dialogue())) {
        record.lines.append({.isTest = Conversation::isScored(line)});
        if (const auto data = Conversation::resultOf(*line))
            record.lines.last().grade = Conversation::gradeOf(*data);
    }
    return record;
}

void SpeakingConversationControl::showChallengeResult(bool isPass, bool isTest, bool isUserRole,
                                                      const Conversation::ResultAnswer& answer) {
    // These flags are set before SetFocusUI, whose change signal then covers them too.
    m_isListening = false;
    m_isRepeatHintShown = false;
    SetFocusUI(false);
    m_user.SetTrigger(isPass ? "Exam_Pass" : "Exam_Fail");
    PopupCreator::CreatePopup<UIResultChallenge>()->Init(isPass, isTest, isUserRole, answer);
}
