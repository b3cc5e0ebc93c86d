/*
 * Shows a card's conversation with two avatars and plays it. Create() fetches the card and Init()
 * fills the lines, then playback starts through m_Timer, a routine that waits until the lines are
 * ready. Signals from the line list drive the avatars, so the one whose line sounds talks while
 * the other idles. In the tutorial Init() hands over to the neighbouring feature instead of
 * starting the timer.
 */
#include "speech/conversation/Popup_ChallengePreview.h"

#include "core/Format.h"
#include "lesson/engine/LearningManager.h"
#include "model/TutorialController.h"
#include "tables/Card.h"
#include "tables/StringTable.h"
#include "tables/UtilContents.h"
#include "ui/popup/PopupCreator.h"

namespace {

constexpr double ReadinessInterval = 1;

QString groupTitle(const Card& card) {
    // The title belongs to the group of cards that ends with this one: card 10 with a quiz count
    // of 5 starts at 6. The lower bound of 1 covers small indexes, as card 1 would otherwise give
    // -3.
    const int firstCard = std::max(card.cardIndex - UtilContents::ToQuizCount(card.contentsType) + 1, 1);
    const QString key = format("challenge_course_{0}_groupinfo_{1}", QString(enumName(card.contentsType)).toLower(),
                               formatValue(firstCard, "D3"));
    return StringTable::IsExist(key) ? StringTable::GetString(key) : QString();
}

void dress(MixAvatarController& avatar, const QString& name, bool facesLeft) {
    avatar.setCharacter(name);
    avatar.SetScaleAndDirection(Conversation::avatarScale(name), facesLeft);
}

} // namespace

void Popup_ChallengePreview::Create(ContentsType contentsType, int cardIndex) {
    // Touches are blocked for as long as the requests hold on to this callback.
    const auto open = [block = std::make_shared<std::optional<InputBlock>>(std::in_place)](
                          const BasicCardInfoPtr&, const std::shared_ptr<Card>& card) {
        // Lifts the block before the popup opens, and also when the card is missing or has no
        // dialog. If the callback never runs, the block goes with its last copy.
        block->reset();
        if (card && !card->dialog.isEmpty())
            PopupCreator::CreatePopup<Popup_ChallengePreview>()->Init(*card);
    };
    Conversation::fetchCard(contentsType, cardIndex, {&PopupBaseManager::Instance(), open});
}

void Popup_ChallengePreview::InitInstance() {
    ConversationPopup::InitInstance();
    keepBackKey();
    connect(&m_lines, &ConversationList::lineSounding, this, [this](bool isMine) {
        m_partner.SetTrigger(isMine ? "Idle" : "Talk");
        m_speaker.SetTrigger(isMine ? "Talk" : "Idle");
    });
    connect(&m_lines, &ConversationList::lineSilent, this, [this] {
        m_partner.SetTrigger("Idle");
        m_speaker.SetTrigger("Idle");
    });
    // Once played through, the selection returns to the first line.
    connect(&m_lines, &ConversationList::playedToEnd, this, [this] { m_lines.select(0); });
}

void Popup_ChallengePreview::Init(const Card& card) {
    const ConversationLines lines = Conversation::linesOf(card);
    m_groupTitle = groupTitle(card);
    m_backgroundUrl = Conversation::backgroundUrl(card.contentsType);
    dress(m_partner, Conversation::roleName(lines, false), false);
    dress(m_speaker, Conversation::roleName(lines, true), true);
    if (LearningManager::Exists())
        LearningManager::Instance().SetIgnoreUI(false);
    m_lines.clear();
    for (const ConversationLine& line : lines)
        m_lines.append().Init(line, true, true, false);
    emit changed();

    // Ends a wait left from an earlier Init(), which would otherwise start playing the new lines
    // by itself.
    m_Timer.stop();
    // The tutorial starts the timer itself once it has said what the conversation is.
    if (isTutorial())
        ConversationNeighbours::get().advanceTutorial();
    else
        StartTimer();
}

void Popup_ChallengePreview::StartTimer() {
    m_Timer = playWhenReady();
}

void Popup_ChallengePreview::RefreshItems(bool isShowSentence) {
    for (ConversationItemControl* item : m_lines.items())
        item->Init(item->Info, isShowSentence, false, true);
}

Routine Popup_ChallengePreview::playWhenReady() {
    // Waits before it tests, so playback starts after one second at the earliest, and then checks
    // again each second. An empty list counts as ready.
    do {
        co_await seconds(ReadinessInterval);
    } while (!std::ranges::all_of(m_lines.items(), &ConversationItemControl::Initialized));
    m_lines.playAll(true);
}

void Popup_ChallengePreview::OnClickListening() {
    // The learner's tap takes over from the automatic start; a wait still running would otherwise
    // start the playback again after it.
    m_Timer.stop();
    if (m_lines.IsPlayDialog())
        m_lines.stop();
    else
        m_lines.playAll(true);
}

void Popup_ChallengePreview::OnClickClose() {
    if (!stopsPlayingInstead())
        PopupBaseImpl::OnClickClose();
}
