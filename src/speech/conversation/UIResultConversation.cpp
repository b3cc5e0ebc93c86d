/*
 * Scores a finished conversation, logs the outcome and, when the learner has finished the whole
 * trial, offers the survey. Init has to fill the lines and the result before logResults reads
 * them. A retry is a chain of replies: the room's info is requested first, then the card is
 * downloaded, and only then does the lesson start again. The lesson's input is ignored while the
 * survey request is under way.
 */
#include "speech/conversation/UIResultConversation.h"

#include "content/HTTPDownloader.h"
#include "lesson/engine/LearningInfo.h"
#include "lesson/engine/LearningManager.h"
#include "model/BetaCourses.h"
#include "model/MyAccount.h"
#include "navigation/LoadLevelController.h"
#include "operations/Etc.h"
#include "operations/InRoom.h"
#include "protocol/Etc.h"
#include "services/analytics/AnalyticsManager.h"
#include "tables/ContentsTable.h"
#include "tables/UtilContents.h"

namespace {

/// Whether the learner has studied the trial's course to its last card. The page names its courses as it likes: one
/// that the catalogue does not hold, or holds without cards, has no last card to reach.
bool isFinished(ContentsType course) {
    const CourseInfoPtr row = ContentsTable::GetContentsInfo(course);
    if (!row || row->totalCardCount <= 0)
        return false;
    return BetaCourses::studiedCard(course) >= row->totalCardCount;
}

// The enum's value is the index, so the names must keep the order of ResultType. A value outside
// the list gives an empty string.
QString nameOf(ResultType result) {
    return QStringList{"Fail", "Ok", "Good", "Great", "Perfect"}.value(int(result));
}

// Does nothing when there is no lesson manager, so callers need not check for one.
void ignoreLessonInput(bool ignore) {
    if (LearningManager::Exists())
        LearningManager::Instance().SetIgnoreUI(ignore);
}

} // namespace

void UIResultConversation::Init() {
    const auto& lesson = LearningInfo::Instance();
    ignoreLessonInput(false);
    // Only the lines marked Testing count, and they are graded with this class's own GetGrade, the
    // same one that logResults uses.
    m_result.score(m_lines, TutoConversationInfo::GetTutoConversationInfo(lesson.ContentsType, lesson.cardIndex()),
                   {.gradeOf = GetGrade, .counts = [](const ConversationLine& line) { return line->Testing; }});
    logResults();
    // Only a learner who took up the course trial on the beta page has a list to finish.
    const QList<ContentsType>& trial = BetaCourses::Instance().ContentsTypes;
    // The empty check is needed because all_of is true for an empty list, which would offer the
    // survey to learners without a trial.
    if (!trial.isEmpty() && std::ranges::all_of(trial, isFinished))
        offerSurvey();
}

Grade UIResultConversation::GetGrade(int score) {
    constexpr int HighestA = 92;
    // Only a score of exactly 92 is handled here; 91 and 93 both go to the common scale.
    return score == HighestA ? Grade::A : LearningExtensions::GetGrade(score);
}

QString UIResultConversation::courseName() const {
    return UtilContents::GetContentsName(LearningInfo::Instance().ContentsType);
}

void UIResultConversation::logResults() const {
    auto& analytics = AnalyticsManager::Instance();
    for (const ConversationItemControl* item : m_lines.items()) {
        // Lines without a result are left out of the log, as are those that do not count towards
        // the score.
        if (!item->Data || !item->Info->Testing)
            continue;
        const ResultType result = Conversation::gradeOf(*item->Data);
        // The result is first turned into points and then graded from them, so the logged grade
        // follows the scale of this screen.
        const int point = LearningExtensions::GetPoint(result);
        analytics.logUserAction("beta_conversation_end_per_card",
                                {{"contentsType", ContentsTable::GetContentsTypeString(item->Info->ContentsType)},
                                 {"cardIndex", item->Data->CardIndex},
                                 {"score", point},
                                 {"grade", LearningExtensions::ConvertGrade(GetGrade(point))},
                                 {"resultType", nameOf(result)}});
    }
    analytics.logUserAction("beta_conversation_end",
                            {{"score", m_result.TotalScore}, {"grade", m_result.totalGrade()}});
}

void UIResultConversation::offerSurvey() {
    ignoreLessonInput(true);
    // Every path through the reply gives the input back, including a null ack and a survey already
    // completed; otherwise the lesson would go on ignoring the learner.
    const auto onInfo = [](const std::shared_ptr<ThPacket::Etc::LaboratoryEventInfoAck>& ack) {
        if (ack && !ack->completed)
            ConversationNeighbours::get().openBetaSurvey();
        ignoreLessonInput(false);
    };
    Packet::Etc::LaboratoryEventInfoReq({this, onInfo});
}

void UIResultConversation::OnClickRetry() {
    auto& cards = MyAccount::StudyCardItemList();
    if (cards.isEmpty())
        return OnClickExit();
    // cards refers to the study list itself, so the last entry is copied out before the list is
    // cut down to it. The lambdas below hold that copy too.
    const BasicCardInfoPtr last = cards.last();
    cards = {last};
    const auto restart = [this, last](const std::shared_ptr<Card>& card) {
        // If no card arrives the result stays open, though the study list has already been reduced
        // to one card.
        if (!card)
            return;
        LearningInfo::Instance().InitCard(card, last);
        close();
        LearningManager::start();
    };
    // The server grants a conversation's result once for each time that its room is looked at.
    const auto fetch = [this, last, restart](const std::shared_ptr<ThPacket::InRoom::DialogRoomInfoAck>&) {
        auto& downloader = HTTPDownloader::Instance();
        downloader.CheckURL(last->cardDBUrl);
        downloader.RequestCard(last->cardDBUrl, {this, restart});
    };
    Packet::InRoom::DialogRoomInfoReq(LearningInfo::Instance().ContentsType, {this, fetch});
}

void UIResultConversation::OnClickExit() {
    LoadLevelController::LoadLevelBuilding();
}
