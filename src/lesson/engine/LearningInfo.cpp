/*
 * Fills the shared lesson description in two stages: first the card and what follows from its
 * contents type, then the answer levels and study stage for the room. The levels come from fixed
 * rules or from the learner's settings in ReadyLearningInfo, and a review writes some of its
 * levels back there. The class, library and friend room setups end by copying the learner's keys
 * and combo count; the test setup does not.
 */
#include "lesson/engine/LearningInfo.h"

#include "core/AppConfig.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "model/ReadyLearningInfo.h"
#include "model/UserCardProcessor.h"
#include "tables/ContentsTable.h"
#include "tables/UtilContents.h"
#include "tables/aids/TutoConversationInfo.h"

using enum AnswerLevel;
using Stage = CardAttributeFlag;

// The card must not be null, since its contents type is read at once. That goes through the member
// because the move empties the parameter.
void LearningInfo::InitCard(std::shared_ptr<::Card> card, BasicCardInfoPtr cardInfo) {
    Card = std::move(card);
    CardInfo = std::move(cardInfo);
    ContentsType = Card->contentsType;
    AnsweringType = ContentsTable::GetAnsweringType(ContentsType);
    CardType = ContentsTable::GetCardType(ContentsType);
    Difficulty = UtilContents::GetDifficulty(ContentsType);
    IsObtainCard = UserCardProcessor::IsObtainedCard(ContentsType, Card->cardIndex, Stage::Study);
}

void LearningInfo::InitClassRoom() {
    StudyProgressType = MyAccount::CurrentContentsStudyProgressType();
    SentenceAnswerLevel = Level1;
    SpeakingAnswerLevel = StudyProgressType == Stage::Assessment ? Level2 : Level1;
    IsChallenge = false;
    InitCommon();
}

void LearningInfo::InitLibraryRoom(CardAttributeFlag type) {
    if (type == Stage::Study || type == Stage::Bookmark)
        takeLevelsFromSettings();
    else
        prescribeReview(type);

    const auto& settings = ReadyLearningInfo::Instance();
    StudyProgressType = settings.IsReviewRoomStudyProgressType();
    // Review2 from the settings stands. Any other stage gives way to a last review of Review1, so
    // Study becomes Review1 in that case.
    if (StudyProgressType != Stage::Review2 && settings.LastReviewRoomStudyProgressType == Stage::Review1)
        StudyProgressType = Stage::Review1;
    IsChallenge = false;
    InitCommon();
}

void LearningInfo::prescribeReview(CardAttributeFlag type) {
    auto& settings = ReadyLearningInfo::Instance();
    // The chained assignment keeps the settings and this lesson at the same level: Level2 for
    // Review1, Level3 for any other type.
    SentenceAnswerLevel = settings.SentenceLevel = type == Stage::Review1 ? Level2 : Level3;
    ListeningAnswerLevel = settings.ListeningLevel = Level1;
    SpeakingAnswerLevel = Level1;
    VocaAnswerLevel = Level1;
    // Other types leave the choice of question kinds in the settings as it was.
    if (type != Stage::Review1 && type != Stage::Review2)
        return;

    settings.IsWord = AppConfig::isKoreanEdition() && MyAccount::IsVoca();
    settings.IsSentence = true;
    settings.IsListening = type == Stage::Review1;
    settings.IsSpeaking = false;
    if (settings.IsWord)
        VocaAnswerLevel = settings.WordLevel = type == Stage::Review1 ? Level1 : Level2;
}

void LearningInfo::InitFriendRoom(bool isObtained) {
    StudyProgressType = ReadyLearningInfo::Instance().FriendRoomStudyProgressType;
    // A card not yet obtained is asked at Level1 whatever the stage.
    if (!isObtained || StudyProgressType == Stage::Study)
        SentenceAnswerLevel = Level1;
    else
        SentenceAnswerLevel = StudyProgressType == Stage::Review1 ? Level2 : Level3;
    ListeningAnswerLevel = SpeakingAnswerLevel = Level1;
    IsChallenge = false;
    InitCommon();
}

void LearningInfo::InitTest(AnsweringDifficulty difficulty) {
    takeLevelsFromSettings();
    // InitCard() sets the difficulty too, from the contents type, so it must run before this or
    // the test's own value is lost.
    Difficulty = difficulty;
}

void LearningInfo::takeLevelsFromSettings() {
    const auto& settings = ReadyLearningInfo::Instance();
    VocaAnswerLevel = settings.WordLevel;
    SentenceAnswerLevel = settings.SentenceLevel;
    ListeningAnswerLevel = settings.ListeningLevel;
    SpeakingAnswerLevel = settings.SpeakingLevel;
}

void LearningInfo::InitCommon() {
    GoldKey = MyAccount::GoldKey();
    ComboCount = BuildingInfo::Instance().AnswerComboCount;
}

void LearningInfo::SetFriendData(MemberItemPtr studyMember, ThPacket::InRoom::ResultDataPtr friendResult,
                                 QList<ThPacket::Asking::AskingCardItemPtr> cardItems) {
    StudyMember = std::move(studyMember);
    FriendResultData = std::move(friendResult);
    AskingCardItems = std::move(cardItems);
}

void LearningInfo::setConversation(const QList<::Card::Dialog>& dialog) {
    ChallengeConversationInfos.clear();
    for (const ::Card::Dialog& line : dialog) {
        // The size before appending numbers the line: three lines get 0, 1 and 2.
        const auto step = static_cast<int>(ChallengeConversationInfos.size());
        ChallengeConversationInfos.append(
            std::make_shared<TutoConversationInfo>(cardIndex(), ContentsType, line.avatar, line.sentence,
                                                   line.interpretation, step, line.user, line.testing, line.sound));
    }
}

// Holds failed keys only. A later success removes the key, and failing twice leaves one entry.
void LearningInfo::SetFailSpeakingResult(const QString& key, bool isFail) {
    if (isFail)
        FailSpeakingSentence.insert(key, true);
    else
        FailSpeakingSentence.remove(key);
}
