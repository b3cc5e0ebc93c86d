#pragma once

#include "engine/GenericMonoSingleton.h"
#include "protocol/Common.h"
#include "protocol/Forward.h"
#include "tables/CourseInfo.h"
#include "tutorial/onboarding/SurveyDocument.h"

#include <QMap>
#include <QStringList>

#include <optional>

/// One question as the onboarding shows it, its texts already in the learner's language.
struct SurveyQuestion {
    QString question;
    QStringList examples;
    bool isTag = false;
    bool isAge = false;
    bool isSelectCourse = false;
    /// The ages of the options that stand for one, in option order.
    QList<int> ages;
    /// Its place among the questions shown so far, from 0.
    int stepIndex = 0;
    /// In a question about the kind of course, the option of the challenge course; -1 where none is.
    int challengeButtonIndex = -1;
};

/// A course offered to the learner. Stored as {"contentsType": name}.
struct RecommendContentsInfo {
    QString toJson() const;
    static std::optional<RecommendContentsInfo> fromJson(const QString& text);

    ContentsType contentsType{};
};

/// The courses that the survey recommends, in order.
struct SurveyRecommened {
    /// The edition's first course, for when the survey has nothing to say.
    static SurveyRecommened GetDefault();

    QList<RecommendContentsInfo> recommendContentsInfos;
};

/// An interest that the learner may pick after the questions.
struct InterestInfo {
    QString type;
    QString name;
    bool hasEvent = false;
    QString eventImageUrl;
};

/// Whom the survey is for: it picks one survey of the country's list.
struct SurveyAudience {
    QString country;
    /// In the trial of the placement test, and in that of the tutorial's kind of course.
    bool inLevelTestGroup = false;
    bool inLearningTypeGroup = false;
    QString campaign;
};

/// Runs the first-run survey: serves its questions one by one, follows each answer's branch, steps back, and keeps
/// the answers; then offers interests and recommends courses by the key answers. It also keeps what the onboarding
/// has chosen, for the tutorial's later steps.
class TutorialSurveyManager : public QObject, public GenericMonoSingleton<TutorialSurveyManager> {
    Q_OBJECT
public:
    static constexpr bool KeepAcrossScenes = true;

    /// Loads the survey of this edition and country and starts it, or, once loaded, opens the last question again.
    void Init();
    /// The same with the document and the audience given.
    void start(const QByteArray& document, const SurveyAudience& audience);
    bool isInitialized() const { return m_isInitialized; }

    std::optional<SurveyQuestion> GetQuestion();
    /// Answers the current question with that option; nothing when the survey has ended.
    std::optional<SurveyQuestion> Next(int index);
    /// The question shown before; nothing on the first one.
    std::optional<SurveyQuestion> Previous();
    /// The next Init starts over. What the learner chose is kept.
    void ResetSurvey();
    void SetAge(int age) { SelectedAge = age; }
    bool HasInterests() const;

    /// The stored pick of a course, if it reads.
    static std::optional<::RecommendContentsInfo> RecommendContentsInfo();

    // Recommendation
    SurveyRecommened GetRecommendContents();
    /// The placement test's recommendations with the card each starts at.
    QList<QMap<QString, QString>> GetRecommendContentsForServer() const;
    QList<InterestInfo> GetInterests() const;
    bool HasChallenge() const;
    /// The key answers joined: what interests and recommendations are filed under.
    QString answerPath() const;

    /// The answers by slot, which the tutorial's end sends to the server: those that the tutorial's runner holds, or
    /// while none runs, the keeper's own.
    QMap<QString, QString>& userSurvey();
    /// Adds to the answers what the server files them with: the edition, the country, the interest and the placement
    /// test's grades. The test's end grade becomes the learner's level as well.
    void addLearnerAnswers(QMap<QString, QString>& answers) const;

    QString SurveyResponse;
    std::optional<SurveyQuestion> CurrentQuestion;
    QString SelectedInterest;
    int SelectedAge = 0;
    bool HasLevelTest = false;
    /// Whether this survey's placement test has given its level: going back through the survey keeps it.
    bool IsLevelTested = false;
    /// The avatar's parts, as the onboarding chose them.
    QList<int> AvatarPartsItems;
    QList<ThPacket::Etc::RealRewardEventInfoPtr> RealRewardEventInfos;

    // What the onboarding's panels chose, for the steps after them.
    /// The kind of course: 0 sentences, 1 words, 2 challenge; -1 until one is chosen.
    int SelectedCourseType = -1;
    /// The categories ticked, in the order they were ticked.
    QStringList SelectedCategoryKeys;
    /// The course that best matches those categories.
    CourseInfoPtr InterestingCourse;
    /// The course picked in a course list.
    std::optional<::RecommendContentsInfo> ChosenCourse;

    /// The slot of a question's answer: its key without digits, '-' and '_'.
    static QString answerSlot(const QString& questionKey);
    /// The placement test's level as its recommendations name it.
    static QString placementLevelText();

private:
    using Json = SurveyDocument::Json;

    struct SelectedKey {
        QString questionKey;
        std::optional<QString> selectedKey;
    };

    static SurveyAudience audience();
    bool select(const Json& surveys, const SurveyAudience& audience);
    QString recommendKey() const;
    const Json* member(const Json* map, const QString& name) const;
    void dropLastKeyAnswerOf(const QString& questionKey);
    /// The banner of the first of the interest's courses that a real-reward event is for.
    std::optional<QString> eventBannerOf(const QString& interestName) const;

    Json m_survey;
    const Json* m_questions = nullptr;
    const Json* m_recommends = nullptr;
    const Json* m_interests = nullptr;
    QString m_currentQuestionKey;
    const Json* m_currentQuestionDic = nullptr;
    QStringList m_progressedQuestionKeys;
    QList<SelectedKey> m_selectedKeys;
    bool m_isInitialized = false;
    QMap<QString, QString> m_userSurvey;
};
