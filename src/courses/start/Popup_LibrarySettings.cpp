/*
 * Sets up a free review and starts it. Each form of Init fixes the scope in the shared
 * ReadyLearningInfo, fills CardInfoList and the range, offers the step rows their levels and ends
 * in finishInit. The rows write straight through to the same settings, so the learner's choices
 * are in place when the lesson begins. OnClickStart turns the range into a card list and fetches
 * the first card's record; `start` then prepares LearningInfo and enters the lesson. The scope
 * must be set before SetBookmark or GenerateReviewCardIndex runs, as both branch on
 * isForOneCourse.
 */
#include "courses/start/Popup_LibrarySettings.h"

#include "cards/LearningCardRangeControl.h"
#include "core/AppConfig.h"
#include "core/Random.h"
#include "courses/start/LessonStart.h"
#include "courses/start/Popup_ReadyLearning1.h"
#include "courses/start/StartPorts.h"
#include "courses/start/StudySettingsStore.h"
#include "lesson/engine/LearningInfo.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "model/ReadyLearningInfo.h"
#include "model/UserCardProcessor.h"
#include "navigation/LoadLevelController.h"
#include "protocol/Common.h"
#include "services/analytics/AnalyticsManager.h"
#include "tables/StringTable.h"
#include "tables/UtilContents.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/sound/SoundController.h"

namespace {

using enum CardAttributeFlag;
using CardInfos = Popup_LibrarySettings::CardInfos;
using Scope = ReadyLearningInfo::LearningType;

ReadyLearningInfo& settings() {
    return ReadyLearningInfo::Instance();
}

bool isForOneCourse() {
    return settings().LearningContentsType == Scope::Current;
}

/// The lowest stage among the cards, as a number. The scan stops at a card of the first review.
int lowestStage(const CardInfos& cards) {
    // An empty list stays at Assessment, the value that also unlocks the second speaking level in
    // offerStepsForList.
    int lowest = int(Assessment);
    for (const BasicCardInfoPtr& card : cards) {
        lowest = std::min(lowest, UserCardProcessor::GetCardAttributeFlag(card));
        if (lowest == int(Review1))
            break;
    }
    return lowest;
}

bool holdsWordCards(const CardInfos& cards) {
    return std::ranges::any_of(cards, [](const auto& card) { return UtilContents::IsVoca(card->contentsType); });
}

} // namespace

// The row keeps references, not copies. The switch and level must outlive it, and a write to them
// from elsewhere changes what the row reports without a `changed` signal.
ReviewStepRow::ReviewStepRow(bool& isOn, AnswerLevel& level, int levelCount)
    : m_isOn(isOn), m_level(level), m_levelCount(levelCount) {}

void ReviewStepRow::offer(const Offer& offer) {
    m_offer = offer;
    // With highestLevel 1, a level of 2 drops to 0, not to 1. chooseLevel is called even if the
    // level stays, so that its signal announces the new offer too.
    chooseLevel(level() <= offer.highestLevel ? level() : 0);
}

void ReviewStepRow::setOn(bool isOn) {
    m_isOn = isOn;
    emit changed();
}

void ReviewStepRow::chooseLevel(int level) {
    m_level = AnswerLevel(level);
    emit changed();
}

Popup_LibrarySettings::Popup_LibrarySettings()
    : m_range(new LearningCardRangeControl(this)),
      m_word(settings().IsWord, settings().WordLevel, 2),
      m_sentence(settings().IsSentence, settings().SentenceLevel, 3),
      m_listening(settings().IsListening, settings().ListeningLevel, 2),
      m_speaking(settings().IsSpeaking, settings().SpeakingLevel, 2) {}

CardInfos Popup_LibrarySettings::cardsOf(ContentsType contentsType) {
    CardInfos cards;
    for (const UserCardItemPtr& card : MyAccount::UserCardItemDictionary().value(contentsType))
        cards.append(card->baseCardInfo.ptr());
    std::ranges::sort(cards, {}, [](const BasicCardInfoPtr& card) { return *card->cardIndex; });
    return cards;
}

void Popup_LibrarySettings::Init(const CardInfos& infos, bool forgotten) {
    settings().LearningContentsType = Scope::All;
    settings().LearningMyInfo = true;
    settings().LearningForgotten = forgotten;
    settings().LearningMyInfoCards = infos;
    BuildingInfo::Instance().LastEnterRoomType = RoomType::ReviewRoom;
    m_courseName = StringTable::GetString(forgotten ? "myinfo_card_forgotten" : "myinfo_card_beforgotten");
    m_hasBookmarkFilter = false;
    CardInfoList = infos;

    // This form hides the sentence step's switch, so the step is turned on here, which by itself
    // makes canStart true.
    settings().IsSentence = true;
    settings().SentenceLevel = AnswerLevel::Level1;
    offerStepsForList(infos, false, true);
    // Replaces the offer that offerStepsForList has just made, only to hide the switch. The
    // highest level is read back so that the lock worked out there stays.
    m_sentence.offer({.hasSwitch = false, .highestLevel = m_sentence.highestLevel()});

    settings().s_FreeReviewStartIndex = 1;
    settings().s_FreeReviewEndIndex = int(infos.size());
    m_range->Init(CardInfoList);
    m_range->SetSliderValue();
    finishInit();
}

void Popup_LibrarySettings::Init(bool all, ContentsType contentsType, const CardPtr& card, bool bookmark) {
    if (!all)
        return Init(contentsType, card, {});

    // The filter resets the last review's range, which a review that goes on needs.
    const std::pair lastRange(settings().s_FreeReviewStartIndex, settings().s_FreeReviewEndIndex);
    settings().LearningMyInfo = false;
    // Must come before SetBookmark, which would otherwise work on a single course.
    settings().LearningContentsType = Scope::All;
    BuildingInfo::Instance().LastEnterRoomType = RoomType::ReviewRoom;
    SetBookmark(bookmark);
    StudySettingsStore::Load(contentsType);
    offerStepsForList(MyAccount::FilteredStudyCardItemList(), UtilContents::IsChallenge(contentsType),
                      !UtilContents::IsOnlyVoca(contentsType));

    // The list can hold several courses whose card indexes coincide, so the course is compared as
    // well. Without a card nothing matches.
    const auto found = std::ranges::find_if(CardInfoList, [&card](const BasicCardInfoPtr& info) {
        return card && info->contentsType == card->contentsType && info->cardIndex == card->cardIndex;
    });
    // In this form the slider takes places in the list counted from 0, while the saved range
    // counts from 1: a last range of 3 to 7 is passed as 2 and 6. A card that was found goes
    // before that range.
    if (found != CardInfoList.end())
        m_range->SetSliderValue(int(found - CardInfoList.begin()), int(found - CardInfoList.begin()));
    else if (LessonStart::isInLessonScene())
        m_range->SetSliderValue(lastRange.first - 1, lastRange.second - 1);
    else
        m_range->SetSliderValue(); // Shows the play order that has just been loaded, too.
    finishInit();
}

void Popup_LibrarySettings::Init(ContentsType contentsType, const CardPtr& card, const CardInfos& cardInfos) {
    settings().LearningMyInfo = false;
    settings().LearningContentsType = Scope::Current;
    m_courseName = UtilContents::GetContentsName(MyAccount::CurrentContentsType());
    CardInfoList = cardsOf(contentsType);
    StudySettingsStore::Load(contentsType);
    std::pair range(settings().StartIndex, settings().EndIndex); // Before the range control overwrites it.
    // The filter comes on again if the last review ran on bookmarks, as `start` stored its type.
    // If no bookmark is left, SetBookmark falls back to Study.
    SetBookmark(settings().LastReviewRoomStudyProgressType == Bookmark);
    if (!UtilContents::IsOnlyVoca(contentsType))
        m_gauges.Init(contentsType, {Review1, Review2}, false);
    offerStepsForCourse(contentsType);

    // Another course than last time drops the range of the last free review: with 25 cards
    // obtained it becomes 1 to 25. The same course keeps it.
    if (std::exchange(settings().s_LastContentsType, contentsType) != contentsType) {
        settings().s_FreeReviewStartIndex = 1;
        settings().s_FreeReviewEndIndex = UserCardProcessor::GetObtainCardCount(contentsType, Study);
    }
    // The ends of the list are taken as they come, so it should be in index order. Cards 4, 9 and
    // 12 give 4 to 12, with the cards between them inside the range.
    if (!cardInfos.isEmpty())
        range = {cardInfos.first()->cardIndex, cardInfos.last()->cardIndex};

    // Outside the lesson scene an active bookmark filter keeps the range that SetBookmark gave it,
    // even against a given card. In the lesson scene the card comes first, then the last free
    // review's range. `range` is used only outside that scene, without a card and without the
    // filter.
    const bool keepsBookmarkRange = m_isBookmarksOnly && !LessonStart::isInLessonScene();
    if (card && !keepsBookmarkRange)
        m_range->SetSliderValue(card->cardIndex, card->cardIndex);
    else if (LessonStart::isInLessonScene())
        m_range->SetSliderValue(settings().s_FreeReviewStartIndex, settings().s_FreeReviewEndIndex);
    else if (!keepsBookmarkRange)
        m_range->SetSliderValue(range.first, range.second);
    finishInit();
}

void Popup_LibrarySettings::offerStepsForList(const CardInfos& cards, bool isChallenge, bool showsSpeakingLevels) {
    // The stage comes from CardInfoList, which a bookmark filter may have narrowed, while `cards`
    // only decides whether the word row is shown. A challenge skips the look at its cards' stages.
    const int stage = isChallenge ? int(Assessment) : lowestStage(CardInfoList);
    // The comparison yields 0 or 1, so it either locks the second level or frees it. The listening
    // and speaking rows do the same.
    m_word.offer({.isShown = holdsWordCards(cards),
                  .showsLevels = AppConfig::isKoreanEdition(),
                  .highestLevel = stage > int(Review1)});
    m_listening.offer({.highestLevel = stage > int(Study)});
    // The sentence row has three levels: 1 locks the third, 2 locks none.
    m_sentence.offer({.highestLevel = stage < int(Review2) ? 1 : 2});
    m_speaking.offer({.showsLevels = showsSpeakingLevels, .highestLevel = stage == int(Assessment)});
}

void Popup_LibrarySettings::offerStepsForCourse(ContentsType contentsType) {
    const bool hasSentences = !UtilContents::IsOnlyVoca(contentsType);
    const CardAttributeFlag progress = MyAccount::CurrentContentsStudyProgressType();
    m_word.offer({.isShown = UtilContents::IsVoca(contentsType),
                  .showsLevels = AppConfig::isKoreanEdition() && hasSentences,
                  .highestLevel = MyAccount::CurrentContentsStudyProgressType1(contentsType) > Review1});
    m_listening.offer({.isShown = hasSentences, .highestLevel = progress > Study});
    m_sentence.offer({.isShown = hasSentences, .highestLevel = progress < Review2 ? 1 : 2});
    m_speaking.offer(
        {.showsLevels = hasSentences, .highestLevel = UserCardProcessor::IsObtaindAll(contentsType, Assessment)});
    // Hidden rows still count in canStart, so their switches go off too. Otherwise a words-only
    // course could be started on a step that it does not offer.
    if (!hasSentences) {
        m_listening.setOn(false);
        m_sentence.setOn(false);
    }
}

void Popup_LibrarySettings::finishInit() {
    auto& lesson = LearningInfo::Instance();
    lesson.RoomType = RoomType::ReviewRoom;
    lesson.ContinuousPlayCount = 0;
    // Comes after the forms of Init have loaded their settings, so that a speaking switch stored
    // as on does not stay on where speech cannot be recognised.
    if (!LessonStart::canRecognizeSpeech())
        m_speaking.setOn(false);
    m_title = LessonStart::roomTitle();
    top()->Init(true, false, true);
    emit changed();
    LessonStartGuides::get().reviewSettingsOpened();
}

CardInfos Popup_LibrarySettings::bookmarkedCards() const {
    CardInfos cards =
        isForOneCourse() ? cardsOf(MyAccount::CurrentContentsType()) : MyAccount::FilteredStudyCardItemList();
    // Across courses, cards of words-only courses are dropped even if bookmarked. Within one
    // course they stay.
    cards.removeIf([](const BasicCardInfoPtr& card) {
        return !UserCardProcessor::GetCardAttributeFlag(card, Bookmark) ||
               (!isForOneCourse() && UtilContents::IsOnlyVoca(card->contentsType));
    });
    return cards;
}

void Popup_LibrarySettings::SetBookmark(bool value) {
    const CardInfos bookmarked = value ? bookmarkedCards() : CardInfos();
    // Follows what was found, not `value`: asking for bookmarks when there are none leaves the
    // filter off.
    m_isBookmarksOnly = !bookmarked.isEmpty();
    if (value && !m_isBookmarksOnly)
        Popup_ToastMessage::showString("bookmarkempty");

    // For one course CardInfoList stays whole, as the range means card indexes and
    // GenerateReviewCardIndex sifts by bookmark. In a list the range means positions, so the list
    // itself is narrowed and the free review's range starts over at its new length.
    if (isForOneCourse()) {
        m_range->Init(m_isBookmarksOnly ? Bookmark : Study);
    } else {
        CardInfoList = m_isBookmarksOnly ? bookmarked : MyAccount::FilteredStudyCardItemList();
        settings().s_FreeReviewStartIndex = 1;
        settings().s_FreeReviewEndIndex = int(CardInfoList.size());
        m_range->Init(CardInfoList);
    }
    m_range->SetSliderValue();
    emit changed();
}

void Popup_LibrarySettings::switchStep(ReviewStepRow* step, bool isOn) {
    // setOn is called even if speaking is refused, so that its signal tells the view that the
    // switch is still off.
    step->setOn(isOn && (step != &m_speaking || LessonStart::canRecognizeSpeech()));
    emit changed();
    if (!canStart())
        Popup_ToastMessage::Create()->Init("set_studymode", true, 1);
}

bool Popup_LibrarySettings::canStart() const {
    // The word switch counts only where MyAccount::IsVoca() holds, so one left on does not allow a
    // start elsewhere.
    return (MyAccount::IsVoca() && m_word.isOn()) || m_sentence.isOn() || m_listening.isOn() || m_speaking.isOn();
}

CardInfos Popup_LibrarySettings::GenerateReviewCardIndex() {
    const int first = settings().StartIndex = m_range->StartIndex();
    const int last = settings().EndIndex = m_range->EndIndex();
    CardInfos cards;
    for (int position = 1; const BasicCardInfoPtr& card : std::as_const(CardInfoList)) {
        // One course is matched by card index, a list by position from 1. A range of 2 to 3 takes
        // cards 2 and 3 of a course, but the second and third entries of a list, whatever their
        // indexes. An entry uses up its position even if the flag below leaves it out.
        const int number = isForOneCourse() ? *card->cardIndex : position++;
        if (number >= first && number <= last &&
            UserCardProcessor::GetCardAttributeFlag(card, m_isBookmarksOnly ? Bookmark : Study))
            cards.append(card);
    }
    if (settings().PlayType == PlayerType::RandomPlay)
        Random::shuffle(cards);

    // This list and the indexes below come from the same cards after the shuffle, so their entries
    // match one to one. An empty result empties both.
    MyAccount::StudyCardItemList() = cards;
    QList<int>& indexes = LearningInfo::Instance().LearningCardIndexList;
    indexes.clear();
    for (const BasicCardInfoPtr& card : std::as_const(cards))
        indexes.append(card->cardIndex);
    return cards;
}

void Popup_LibrarySettings::OnClickStart() {
    // value(0) is null on an empty list, which ends in a toast instead of a download.
    const BasicCardInfoPtr first = GenerateReviewCardIndex().value(0);
    if (!first)
        return LessonStart::showNothingToReview(StringTable::GetString("obtainedcard_allreviewed"));
    LessonStart::fetchCard(first, {this, [this, first](const CardPtr& card) { start(card, first); }});
}

void Popup_LibrarySettings::start(const CardPtr& card, const BasicCardInfoPtr& cardInfo) {
    // Two taps can each fetch the card. The first to arrive raises the flag and the next is
    // dropped. OnClickClose heeds the flag as well.
    if (std::exchange(m_isStarting, true))
        return;
    const CardAttributeFlag type = m_isBookmarksOnly ? Bookmark : Study;
    BuildingInfo::Instance().LastEnterRoomType = RoomType::ReviewRoom;
    // The first card decides for the whole review, and does so before the lesson is prepared and
    // the settings are saved.
    if (!UtilContents::IsVoca(card->contentsType))
        m_word.setOn(false);
    settings().ReadyLearningPopupToLearning = false;
    // Kept for settings opened again in the lesson scene, where Init takes the range up from here.
    settings().s_FreeReviewStartIndex = settings().StartIndex;
    settings().s_FreeReviewEndIndex = settings().EndIndex;
    settings().LastReviewRoomStudyProgressType = type;
    LearningInfo::Instance().InitCard(card, cardInfo);
    LearningInfo::Instance().InitLibraryRoom(type);

    auto& analytics = AnalyticsManager::Instance();
    analytics.SetLogEventParameter("Type", enumName(type));
    analytics.SetLogEventParameter("Bookmark", m_isBookmarksOnly);
    analytics.LogEvent("Start ReviwRoom", true);

    LessonStart::enterLesson();
    StudySettingsStore::Save(card->contentsType);
}

void Popup_LibrarySettings::OnClickClose() {
    if (m_isStarting)
        return;
    // Closing alone would leave the learner in the lesson scene, so the building is loaded.
    // Elsewhere, a ready popup that is still open keeps the room quiet and starts the music when
    // it is closed itself.
    if (LessonStart::isInLessonScene()) {
        LoadLevelController::LoadLevelBuilding();
        Popup_ReadyLearning1::Delete();
    } else if (!Popup_ReadyLearning1::Exists()) {
        SoundController::Instance().PlaySoundBGM(BGMType::StudyBuilding); // Entering the review room stopped it.
    }
    close();
}
