/*
 * Builds a form from a list of questions and reports the answers as the form is destroyed. The
 * course form first passes local conditions, then a flag that the server keeps for the course.
 * OnSubmit only marks the form as sent and closes it; OnDestroy does the sending, so a form closed
 * without a submit takes the same road and is logged as a cancel.
 */
#include "account/settings/support/Popup_UserFeedback.h"

#include "core/AppConfig.h"
#include "core/Format.h"
#include "model/MyAccount.h"
#include "model/OnceDayManager.h"
#include "model/TutorialController.h"
#include "operations/Etc.h"
#include "operations/User.h"
#include "protocol/Etc.h"
#include "protocol/Login.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/popup/PopupCreator.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>

namespace {

// The score stored for a form that was cancelled or had no star question. It differs from 0, which
// is the default of a star question left alone.
constexpr int NoScore = -1;

QString courseName() {
    return enumName(MyAccount::CurrentContentsType());
}

/// One member of a JSON object. The record keeps its members in order, which QJsonObject would not.
QString jsonMember(const QString& name, const QJsonValue& value) {
    // Serializing a whole object takes care of quotes and escapes, and the outer braces are then
    // cut off: stars_0 with 4 becomes {"stars_0":4} and returns "stars_0":4.
    return QString(QJsonDocument(QJsonObject{{name, value}}).toJson(QJsonDocument::Compact)).sliced(1).chopped(1);
}

bool mayAskAboutCourse() {
    const auto& config = AppConfig::Instance();
    return !isTutorial() && config.AppType == LanguageType::English &&
           (config.CountryType == CountryType::Korea || config.CountryType == CountryType::Japan) &&
           !OnceDayManager::IsAlreadyRun(OnceDayManager::Type::UserFeedback, 1);
}

} // namespace

void Popup_UserFeedback::Create(FeedBackType type, const QString& titleStringIndex, const QString& descStringIndex,
                                const QList<RatingItem::Info>& ratingInfos) {
    auto* popup = PopupCreator::CreatePopup<Popup_UserFeedback>();
    // The type and the keys must be set before Init, which emits filled for the view to read them
    // and logs an event named after the type.
    popup->m_Type = type;
    popup->m_titleKey = titleStringIndex;
    popup->m_descriptionKey = descStringIndex;
    popup->Init(ratingInfos);
}

void Popup_UserFeedback::CreateCourseUserFeedback() {
    if (!mayAskAboutCourse())
        return;
    using Ack = ThPacket::Etc::CommonFlagValueAck;
    // The key is built now and captured by value, because the answer comes after this function has
    // returned and the current course may have changed by then.
    const QString key = format("UserFeedback_{0}", courseName());
    const auto askUnlessAsked = [key](const std::shared_ptr<Ack>& ack) {
        if (*ack->value)
            return;
        // The flag is set as the form opens, not as it is sent, so a learner who cancels is not
        // asked about this course again.
        Packet::Etc::CommonFlagUpdateNtf(key, true);
        Create(FeedBackType::Course, "ui_text_course_feedback_Title", "ui_text_course_feedback_desc",
               {{.titleStringIndex = "ui_text_course_feedback_question_01"},
                {.ratingType = RatingItem::RatingType::Input,
                 .titleStringIndex = "ui_text_course_feedback_question_02",
                 .inputDefaultStringIndex = "beta_survey_input"}});
    };
    Packet::Etc::CommonFlagValueReq(key, Answer<Ack>::permanent(askUnlessAsked));
}

void Popup_UserFeedback::Init(const QList<RatingItem::Info>& ratingInfos) {
    top()->Init(true, false, true)->RemoveBackgroundCallBack();
    for (const auto& info : ratingInfos) {
        auto* item = new RatingItem(info, this);
        // This list keeps the given order for the view, while the prepend below reverses each
        // kind: of star questions A and B, B gets index 0.
        m_questions.append(QVariant::fromValue(item));
        (item->asksForStars() ? m_StarsRatingItems : m_InputRatingItems).prepend(item);
    }
    // After the prepends, the first entry is the last star question given, the same one whose
    // stars OnDestroy stores as the score.
    if (!m_StarsRatingItems.isEmpty())
        connect(m_StarsRatingItems.first(), &RatingItem::starsChanged, this, &Popup_UserFeedback::OnTouched);
    emit filled();
    log("{0}Feedback_Open");
}

void Popup_UserFeedback::OnTouched() {
    m_isTouched = true;
    emit touchedChanged();
}

void Popup_UserFeedback::OnSubmit() {
    // A second tap before the popup is gone does nothing. The flag has to be up before close,
    // since OnDestroy reads it to choose between Send and Cancel.
    if (std::exchange(m_IsSend, true))
        return;
    Popup_ToastMessage::showString("beta_feedback_submit");
    close();
}

void Popup_UserFeedback::OnDestroy() {
    auto& analytics = AnalyticsManager::Instance();
    analytics.SetLogEventParameter("CloseType", m_IsSend ? "Send" : "Cancel");
    if (m_IsSend)
        sendAnswers();
    log("{0}Feedback_Close");

    const int score = m_IsSend && !m_StarsRatingItems.isEmpty() ? m_StarsRatingItems.first()->stars : NoScore;
    analytics.SetUserProperty(format("CourseFeedback_{0}_score", courseName()), score);
}

void Popup_UserFeedback::sendAnswers() const {
    auto& analytics = AnalyticsManager::Instance();
    QStringList members;
    // Questions left unanswered are included, with their default stars or an empty text. Stars and
    // texts are numbered apart, each from 0.
    for (int i = 0; i < m_StarsRatingItems.size(); ++i) {
        analytics.SetLogEventParameter(format("feedbackScore_{0}", i), m_StarsRatingItems[i]->stars);
        members.append(jsonMember(format("stars_{0}", i), m_StarsRatingItems[i]->stars));
    }
    for (int i = 0; i < m_InputRatingItems.size(); ++i) {
        analytics.SetLogEventParameter(format("feedbacktext_{0}", i), m_InputRatingItems[i]->text);
        members.append(jsonMember(format("feedback_{0}", i), m_InputRatingItems[i]->text));
    }
    // With 4 stars and the text ok, the course form passes FeedbackCourse and
    // {"stars_0":4,"feedback_0":"ok"}.
    Packet::User::UserDataCollectionNtf2(format("Feedback{0}", typeName()), '{' + members.join(',') + '}');
}

void Popup_UserFeedback::log(const QString& eventPattern) const {
    QVariantMap parameters{{"ContentsType", courseName()}, {"userlevel", MyAccount::Level()}};
    // Without account data the event still goes out, just without these two parameters.
    if (const auto account = MyAccount::AccountData()) {
        parameters.insert("UserEngAbilityLevel", static_cast<int>(*account->abilityTestLevel));
        parameters.insert("UserAge", *account->ageGroup);
    }
    AnalyticsManager::Instance().logUserAction(format(eventPattern, typeName()), parameters);
}

QString Popup_UserFeedback::typeName() const {
    // The lookup relies on Q_ENUM. The enumerator's name becomes part of the event and record
    // names, so renaming it renames those too: Course gives CourseFeedback_Open.
    return QMetaEnum::fromType<FeedBackType>().valueToKey(static_cast<int>(m_Type));
}
