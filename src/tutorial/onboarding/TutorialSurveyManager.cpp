/*
 * Walks a learner through a survey held as JSON and turns the answers into recommended courses.
 * Init fetches the document and the audience, start chooses one survey and opens its first
 * question, and Next and Previous move between questions by changing the current key and calling
 * GetQuestion. Along the way two records grow: the keys of the questions shown, and the answers to
 * key questions. Those key answers, joined by answerPath, are the names under which interests and
 * recommendations are looked up, so both records must stay in step with the question on screen.
 * The pointers to questions, recommendations and interests point into m_survey and last only as
 * long as it is left unchanged.
 */
#include "tutorial/onboarding/TutorialSurveyManager.h"

#include "core/AppConfig.h"
#include "core/Format.h"
#include "engine/UtilPlayerPrefs.h"
#include "exam/placement/Popup_PlacementLearning.h"
#include "model/MyAccount.h"
#include "operations/Etc.h"
#include "protocol/Enum.h"
#include "protocol/Etc.h"
#include "protocol/Login.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AppsFlyerManager.h"
#include "services/remote/GroupTestManager.h"
#include "services/remote/RemoteConfigManager.h"
#include "tables/ContentsTable.h"
#include "tables/StringTable.h"
#include "tutorial/runners/TutorialPlayMaker.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRegularExpression>

using SurveyDocument::flag;
using SurveyDocument::isTextList;
using SurveyDocument::text;
using SurveyDocument::textForm;
using SurveyDocument::toQString;
using Json = SurveyDocument::Json;

namespace {

Q_LOGGING_CATEGORY(survey, "lumora.survey")

const QString ChallengeName = QStringLiteral("챌린지");

// The Korean edition has one document for all countries, and the English one is split by country.
// Any other edition gets no key, which Init turns into an empty document and start into no survey.
std::optional<RemoteConfigManager::KeyType> documentKey() {
    using Key = RemoteConfigManager::KeyType;
    const AppConfig& config = AppConfig::Instance();
    if (config.AppType == LanguageType::Korean)
        return Key::SURVEY_DATA_KOREAN_GLOBAL;
    if (config.AppType != LanguageType::English)
        return std::nullopt;
    switch (config.CountryType) {
    case CountryType::Korea: return Key::SURVEY_DATA_ENGLISH_KOREA;
    case CountryType::Japan: return Key::SURVEY_DATA_ENGLISH_JAPAN;
    default: return Key::SURVEY_DATA_ENGLISH_GLOBAL;
    }
}

// The empty title for other countries keeps their learners out of the level test group without a
// lookup.
QString levelTestTitle() {
    switch (AppConfig::Instance().CountryType) {
    case CountryType::Korea: return "LevelTest";
    case CountryType::Japan: return "LevelTestJP";
    default: return {};
    }
}

std::string key(const QString& name) {
    return name.toStdString();
}

/// The course of the course table whose identifier text this is.
CourseInfoPtr courseNamed(const QString& name) {
    // Returns the first match in table order and skips null entries. Callers treat a null result
    // as an unknown course and pass over it.
    for (const CourseInfoPtr& course : ContentsTable::GetContentsInfoList()) {
        if (course && course->contentsTypeString == name)
            return course;
    }
    return nullptr;
}

bool listHolds(const Json& texts, const QString& wanted) {
    return std::ranges::any_of(texts,
                               [&](const Json& entry) { return entry.is_string() && textForm(entry) == wanted; });
}

} // namespace

QString RecommendContentsInfo::toJson() const {
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{"contentsType", enumName(contentsType)}}).toJson(QJsonDocument::Compact));
}

std::optional<RecommendContentsInfo> RecommendContentsInfo::fromJson(const QString& text) {
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isObject())
        return std::nullopt;
    // An absent member or one that is not a string reads as empty text here, so it is up to the
    // name lookup to accept or refuse it.
    const auto type = enumFromName<ContentsType>(document.object().value("contentsType").toString());
    if (!type)
        return std::nullopt;
    return ::RecommendContentsInfo{*type};
}

SurveyRecommened SurveyRecommened::GetDefault() {
    const auto course = AppConfig::Instance().AppType == LanguageType::Korean ? ContentsType{53} : ContentsType{5};
    return {{{course}}};
}

QString TutorialSurveyManager::answerSlot(const QString& questionKey) {
    static const QRegularExpression dropped("[-_0-9]");
    // Removal works in place, hence the copy. Keys that differ only in dropped characters share a
    // slot: "Age_1" and "Age-2" both give "Age", and the later answer replaces the earlier.
    return QString(questionKey).remove(dropped);
}

QMap<QString, QString>& TutorialSurveyManager::userSurvey() {
    // The choice is made anew on each call, so a reference kept while a runner appears or goes
    // away may no longer be the map in use.
    return TutorialPlayMaker::Exists() ? TutorialPlayMaker::Instance().userSurvey : m_userSurvey;
}

void TutorialSurveyManager::addLearnerAnswers(QMap<QString, QString>& answers) const {
    answers.insert("AppType", Language::name(AppConfig::Instance().AppType));
    answers.insert("Country", Language::name(AppConfig::Instance().CountryType));
    // This asks whether the survey offers interests, not whether the learner picked one, so the
    // inserted text may be empty.
    if (HasInterests())
        answers.insert("Interest", SelectedInterest);
    if (HasLevelTest) {
        const PlacementGrades& grades = PlacementGrades::Instance();
        answers.insert("StartLevelTest", QString::number(grades.startGrade));
        answers.insert("EndLevelTest", QString::number(grades.resultGrade));
        if (const auto account = MyAccount::AccountData())
            account->abilityTestLevel = grades.resultGrade;
    }
}

QString TutorialSurveyManager::placementLevelText() {
    return QString::number(Popup_PlacementLearning::s_ResultGrade()).toLower();
}

SurveyAudience TutorialSurveyManager::audience() {
    const GroupTestManager& groups = GroupTestManager::Instance();
    const QString title = levelTestTitle();
    return {
        .country = Language::name(AppConfig::Instance().CountryType),
        .inLevelTestGroup = !title.isEmpty() && groups.GetGroupType(title) == GroupTestGroupType::Apply,
        .inLearningTypeGroup = groups.GetGroupType("TutorialTypeABTest") == GroupTestGroupType::Apply,
        .campaign = AppsFlyerManager::Instance().conversion().Campaign,
    };
}

void TutorialSurveyManager::Init() {
    if (m_isInitialized) {
        // Back into the survey after it ended: the last question is answered anew.
        userSurvey().remove(answerSlot(m_currentQuestionKey));
        // Without this, answering the question again would add a second key answer and lengthen
        // the path. On an empty list the index is -1, for which value returns an empty key instead
        // of failing.
        dropLastKeyAnswerOf(m_progressedQuestionKeys.value(m_progressedQuestionKeys.size() - 1));
        return;
    }
    const auto setting = documentKey();
    const QString document = setting ? RemoteConfigManager::Instance().GetStringValue(*setting) : QString();
    start(document.toUtf8(), audience());
    if (!m_isInitialized)
        return;
    // The events arrive later and replace the whole list; a reply without a list empties it. Until
    // then GetInterests finds no banners.
    Packet::Etc::RealRewardEventInfoReq({this, [this](const auto& ack) {
                                             RealRewardEventInfos = ack->eventInfoList.isSet()
                                                                        ? *ack->eventInfoList
                                                                        : decltype(RealRewardEventInfos){};
                                         }});
}

void TutorialSurveyManager::start(const QByteArray& document, const SurveyAudience& audience) {
    m_selectedKeys.clear();
    m_progressedQuestionKeys.clear();
    m_currentQuestionKey.clear();
    m_currentQuestionDic = nullptr;
    m_isInitialized = false;
    IsLevelTested = false;
    if (document.isEmpty())
        return;
    QString error;
    const std::optional<Json> surveys = SurveyDocument::surveysOf(document, audience.country, &error);
    // A reason alone is no failure: it may concern one dropped survey while others are still there
    // to choose from.
    if (!error.isEmpty())
        qCWarning(survey) << "The survey's document:" << error;
    if (!surveys || !select(*surveys, audience)) {
        // With null pointers the question, interest and recommendation methods report that there
        // is nothing, or give the default course.
        m_questions = m_recommends = m_interests = nullptr;
        return;
    }
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    analytics.SetUserProperty("IsEngAbilityTestUser", HasLevelTest);
    // Taken only after select has filled m_survey. Both members exist, since isPlayable demands
    // them, so operator[] inserts nothing; an insertion could move the members of an ordered
    // object and leave these pointers dangling. That is also why the optional "interests" goes
    // through find and "name" through contains.
    m_questions = &m_survey["questions"];
    m_recommends = &m_survey["recommends"];
    const auto interests = m_survey.find("interests");
    m_interests = interests != m_survey.end() && interests->is_object() ? &*interests : nullptr;
    if (m_survey.contains("name"))
        analytics.SetUserProperty("SurveyName", textForm(m_survey["name"]));
    // Clears the runner's answers when a tutorial runner exists, otherwise the manager's own.
    userSurvey().clear();
    GetQuestion();
    m_isInitialized = true;
}

// Tries three rules in turn and takes the first survey in document order that meets one: the trial
// groups, then the learner's campaign, then a survey whose campaign is present but empty.
bool TutorialSurveyManager::select(const Json& surveys, const SurveyAudience& audience) {
    const Json* chosen = nullptr;
    for (const Json& each : surveys) {
        const bool levelTest = flag(each, "hasLevelTest");
        // A learner in the level test group needs a survey with a test and the same learning type
        // setting. Anyone else takes the first survey without a test, whatever its campaign.
        if (audience.inLevelTestGroup ? levelTest && flag(each, "learningTypetest") == audience.inLearningTypeGroup
                                      : !levelTest) {
            chosen = &each;
            break;
        }
    }
    // Settled before the campaign rules run, so a survey found by those is played without the
    // level test, even if it is flagged for one.
    HasLevelTest = chosen && audience.inLevelTestGroup;
    if (!chosen) {
        for (const Json& each : surveys) {
            const QString campaign = text(each, "campaign");
            // The survey's campaign need only be part of the learner's: "summer" matches
            // "kr_summer_01". An empty one has to be excluded, because every string contains it.
            if (!campaign.isEmpty() && audience.campaign.contains(campaign)) {
                chosen = &each;
                break;
            }
        }
    }
    if (!chosen) {
        for (const Json& each : surveys) {
            // The member must be there: a survey with no campaign member at all is not a fallback.
            if (each.contains("campaign") && text(each, "campaign").isEmpty()) {
                chosen = &each;
                break;
            }
        }
    }
    if (!chosen) {
        qCWarning(survey) << "No survey of" << audience.country << "is for this learner";
        return false;
    }
    // A copy is needed because `chosen` points into the caller's list, which does not outlive
    // start.
    m_survey = *chosen;
    return true;
}

// Each successful call adds the current key to the questions shown, and stepIndex with it. To read
// the question on screen again without that effect, use CurrentQuestion.
std::optional<SurveyQuestion> TutorialSurveyManager::GetQuestion() {
    if (!m_questions)
        return std::nullopt;
    if (m_currentQuestionKey.isEmpty()) {
        for (const auto& [questionKey, question] : m_questions->items()) {
            // The loop runs on after a match, so if several questions are flagged, the last in
            // document order is used.
            if (flag(question, "isFirst"))
                m_currentQuestionKey = toQString(questionKey);
        }
    }
    const auto found = m_questions->find(key(m_currentQuestionKey));
    if (m_currentQuestionKey.isEmpty() || found == m_questions->end()) {
        // A branch to a key that the survey lacks ends it, and the current key goes back to the
        // last key question answered.
        if (!m_selectedKeys.isEmpty())
            m_currentQuestionKey = m_selectedKeys.last().questionKey;
        return std::nullopt;
    }
    m_currentQuestionDic = &*found;
    m_progressedQuestionKeys.append(m_currentQuestionKey);

    const Json& question = *m_currentQuestionDic;
    SurveyQuestion shown{
        .question = StringTable::GetString(text(question, "question")),
        .isTag = flag(question, "isTag"),
        .isAge = flag(question, "isAge"),
        .isSelectCourse = flag(question, "isSelectCourse"),
        .stepIndex = int(m_progressedQuestionKeys.size()) - 1,
    };
    int index = 0;
    for (const Json& option : question["examples"]) {
        QString label = StringTable::GetString(text(option, "example"));
        // The arguments fill the places in the translated label. Numbers are passed as text too.
        if (const auto args = option.find("args"); args != option.end()) {
            QVariantList values;
            for (const Json& arg : *args)
                values.append(textForm(arg));
            label = format(label, values);
        }
        shown.examples.append(label);
        // Options without an age add nothing, so positions in `ages` can differ from option
        // positions: with ages 10, none and 30, ages[1] belongs to option 2.
        if (shown.isAge && option.contains("age"))
            shown.ages.append(option["age"].get<int>());
        // Compared with the option's name in the document, not with the translated label, so the
        // display language makes no difference.
        if (shown.isSelectCourse && text(option, "name") == ChallengeName)
            shown.challengeButtonIndex = index;
        ++index;
    }
    CurrentQuestion = shown;
    return shown;
}

std::optional<SurveyQuestion> TutorialSurveyManager::Next(int index) {
    if (!m_currentQuestionDic)
        return std::nullopt;
    const Json& options = (*m_currentQuestionDic)["examples"];
    if (index < 0 || index >= int(options.size()))
        return std::nullopt;
    const Json& option = options[size_t(index)];
    const bool hasName = option.contains("name");
    const QString name = text(option, "name");
    // An option without a name is stored by position: the third one gives "2". The answer is saved
    // before the branch is looked at, so the last question's answer is kept as well.
    userSurvey().insert(answerSlot(m_currentQuestionKey), hasName ? name : QString::number(index));
    if (flag(*m_currentQuestionDic, "isKey"))
        m_selectedKeys.append({m_currentQuestionKey, hasName ? std::optional(name) : std::nullopt});
    const QString next = text(option, "next");
    // At the end the current key stays on this question, which lets Init open it again.
    if (next.isEmpty())
        return std::nullopt;
    m_currentQuestionKey = next;
    return GetQuestion();
}

void TutorialSurveyManager::dropLastKeyAnswerOf(const QString& questionKey) {
    // Only key questions leave an entry, so the last one may belong to an earlier question; the
    // comparison keeps that one from being removed.
    if (!m_selectedKeys.isEmpty() && m_selectedKeys.last().questionKey == questionKey)
        m_selectedKeys.removeLast();
}

std::optional<SurveyQuestion> TutorialSurveyManager::Previous() {
    if (m_progressedQuestionKeys.size() <= 1)
        return std::nullopt;
    userSurvey().remove(answerSlot(m_currentQuestionKey));
    m_progressedQuestionKeys.removeLast();
    dropLastKeyAnswerOf(m_progressedQuestionKeys.last());
    // Taken off the list because GetQuestion adds it again. From Q1, Q2, Q3 the list shrinks to Q1
    // and ends as Q1, Q2, with stepIndex 1. The stored answer of Q2 stays until it is answered
    // anew.
    m_currentQuestionKey = m_progressedQuestionKeys.takeLast();
    return GetQuestion();
}

void TutorialSurveyManager::ResetSurvey() {
    // The loaded survey and the pointers into it remain, so HasInterests still answers for it. The
    // stored answers are cleared only when start chooses a survey again.
    m_isInitialized = false;
    m_selectedKeys.clear();
    m_progressedQuestionKeys.clear();
    m_currentQuestionDic = nullptr;
    m_currentQuestionKey.clear();
}

bool TutorialSurveyManager::HasInterests() const {
    return m_interests && !m_interests->empty();
}

std::optional<RecommendContentsInfo> TutorialSurveyManager::RecommendContentsInfo() {
    // The struct is found despite the method of the same name, because a name before :: is looked
    // up among types and namespaces only.
    return RecommendContentsInfo::fromJson(UtilPlayerPrefs::GetString(UtilPlayerPrefs::Type::RecommendContentsInfo));
}

QString TutorialSurveyManager::answerPath() const {
    QStringList names;
    for (const SelectedKey& answer : m_selectedKeys)
        names.append(answer.selectedKey.value_or(QString()));
    return names.join('_');
}

QString TutorialSurveyManager::recommendKey() const {
    // For the path "A_B" and the interest "Daily" the key is "A_B_Daily", with a level test just
    // "Daily", and in a survey without interests "A_B".
    QString recommendation = HasLevelTest && HasInterests() ? QString() : answerPath();
    if (HasInterests())
        recommendation += (recommendation.isEmpty() ? "" : "_") + SelectedInterest;
    return recommendation;
}

const Json* TutorialSurveyManager::member(const Json* map, const QString& name) const {
    if (!map)
        return nullptr;
    // On a value that is not an object, find returns the end, so a wrongly shaped map gives null
    // too. The result points into the map and must not outlive it.
    const auto found = map->find(key(name));
    return found != map->end() ? &*found : nullptr;
}

SurveyRecommened TutorialSurveyManager::GetRecommendContents() {
    const QString recommendation = recommendKey();
    const Json* object = member(m_recommends, recommendation);
    // The default covers only a missing entry, and SurveyResponse then keeps its former value. An
    // entry whose courses are all unknown gives an empty list.
    if (!object || !object->is_object())
        return SurveyRecommened::GetDefault();
    SurveyRecommened recommended;
    const auto courses = object->find("contentsType");
    // The member has two shapes: a plain list of courses without a level test, and with one an
    // object that gives each course its levels. If the shape does not fit the mode, no course is
    // added.
    if (courses != object->end() && !HasLevelTest && courses->is_array()) {
        for (const Json& name : *courses) {
            if (const CourseInfoPtr course = name.is_string() ? courseNamed(textForm(name)) : nullptr)
                recommended.recommendContentsInfos.append({course->contentsType});
        }
    } else if (courses != object->end() && HasLevelTest && courses->is_object()) {
        const QString level = placementLevelText();
        for (const auto& [name, levels] : courses->items()) {
            const CourseInfoPtr course = courseNamed(toQString(name));
            // For {"A": ["1", "2"], "B": ["3"]} and level "2", only A is recommended.
            if (course && isTextList(levels) && listHolds(levels, level))
                recommended.recommendContentsInfos.append({course->contentsType});
        }
    }
    SurveyResponse = object->contains("parameter") ? textForm((*object)["parameter"]) : recommendation;
    return recommended;
}

QList<QMap<QString, QString>> TutorialSurveyManager::GetRecommendContentsForServer() const {
    QList<QMap<QString, QString>> list;
    const Json* object = member(m_recommends, recommendKey());
    if (!object || !object->is_object())
        return list;
    const auto courses = object->find("contentsType");
    const auto indexes = object->find("indexs");
    // Only the shape with levels has starting cards, so a plain list of courses ends here with an
    // empty result.
    if (courses == object->end() || !courses->is_object() || indexes == object->end() || !indexes->is_object())
        return list;
    const QString level = placementLevelText();
    for (const auto& [name, levels] : courses->items()) {
        const CourseInfoPtr course = courseNamed(toQString(name));
        if (!course || !isTextList(levels) || !listHolds(levels, level))
            continue;
        const auto start = indexes->find(name);
        list.append({{"ContentsType", course->contentsTypeString},
                     {"CardIndex", start != indexes->end() ? textForm(*start) : QString("1")}});
    }
    return list;
}

std::optional<QString> TutorialSurveyManager::eventBannerOf(const QString& interestName) const {
    const Json* recommendation = member(m_recommends, answerPath() + "_" + interestName);
    if (!recommendation || !recommendation->is_object())
        return std::nullopt;
    const auto courses = recommendation->find("contentsType");
    if (courses == recommendation->end() || !courses->is_array())
        return std::nullopt;
    for (const Json& name : *courses) {
        const CourseInfoPtr course = name.is_string() ? courseNamed(textForm(name)) : nullptr;
        if (!course)
            continue;
        // The order of the courses decides before that of the events: an event for the first
        // course wins even if it is last in the event list.
        for (const auto& event : RealRewardEventInfos) {
            if (event && event->targetCourse == course->contentsType)
                return *event->bannerImageUrl;
        }
    }
    return std::nullopt;
}

QList<InterestInfo> TutorialSurveyManager::GetInterests() const {
    QList<InterestInfo> interests;
    if (!m_interests || !m_interests->is_object())
        return interests;
    QString path = answerPath();
    // With no key answers yet, the first entry in the document stands in, which relies on the JSON
    // type keeping the order of members.
    if (path.isEmpty() && !m_interests->empty())
        path = toQString(m_interests->begin().key());
    const Json* offered = member(m_interests, path);
    if (!offered)
        return interests;
    const auto fallback = [&] {
        // Added to what has been read so far, not in place of it: if the third entry is malformed,
        // the learner sees the first two and this one.
        interests.append({.type = "Daily", .name = QStringLiteral("일상회화")});
        return interests;
    };
    if (!offered->is_array())
        return fallback();
    for (const Json& interest : *offered) {
        if (!interest.is_object() || !interest.contains("type") || !interest.contains("name"))
            return fallback();
        InterestInfo info{.type = textForm(interest["type"]), .name = textForm(interest["name"])};
        // With a level test the courses are held by level in an object, and eventBannerOf reads
        // only lists.
        if (!HasLevelTest) {
            const std::optional<QString> banner = eventBannerOf(info.name);
            info.hasEvent = banner.has_value();
            info.eventImageUrl = banner.value_or(QString());
        }
        interests.append(info);
    }
    return interests;
}

bool TutorialSurveyManager::HasChallenge() const {
    const QString path = answerPath();
    // Looks for the path as it would be with the challenge option added: "A" becomes "A_챌린지". The
    // entry only has to exist; its content is not read.
    return member(m_interests, path.isEmpty() ? ChallengeName : path + "_" + ChallengeName) != nullptr;
}
