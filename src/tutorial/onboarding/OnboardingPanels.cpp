/*
 * Drives the pages of the onboarding popup: a page's Init fills and shows it, and taps come back
 * through invokable methods that store answers in the shared survey and switch the popup's
 * buttons. Later pages build on earlier answers: the chosen kind filters the courses whose
 * categories are offered, and the ticked categories pick the interest course of the two-course
 * screen. Pages that need the server's course list finish filling in a callback, not in Init. In
 * the course list, a tap changes the account's course at once under the tutorial, while under the
 * recommendation guide it is only noted in the survey.
 */
#include "tutorial/onboarding/OnboardingPanels.h"

#include "content/TexturePathExtension.h"
#include "content/tables/TableManager.h"
#include "core/AppConfig.h"
#include "core/Format.h"
#include "core/ObjectList.h"
#include "core/Random.h"
#include "courses/catalogue/Popup_CourseDetail.h"
#include "courses/catalogue/recommend/RecommendCourse.h"
#include "engine/UtilPlayerPrefs.h"
#include "home/BuildingManager.h"
#include "lab/Popup_TextureEvent.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "model/UserCardProcessor.h"
#include "model/UserExtensions.h"
#include "operations/Contents.h"
#include "protocol/Contents.h"
#include "protocol/Enum.h"
#include "protocol/Etc.h"
#include "protocol/Login.h"
#include "services/analytics/AnalyticsManager.h"
#include "tables/ContentsTable.h"
#include "tables/LevelUpTable.h"
#include "tables/StreetTypeExtension.h"
#include "tables/StringTable.h"
#include "tables/UtilContents.h"
#include "tutorial/onboarding/OnboardingGraph.h"
#include "tutorial/onboarding/Popup_InitialUX.h"
#include "tutorial/runners/FeatureGuides.h"
#include "ui/popup/PopupCreator.h"
#include "ui/sound/SoundManager.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <utility>

namespace {

TutorialSurveyManager& survey() {
    return TutorialSurveyManager::Instance();
}

/// 0 sentences, 1 words, 2 challenge.
int kindOf(ContentsType course) {
    // The challenge is tested first, so a course that also counts as words is still kind 2.
    if (UtilContents::IsChallenge(course))
        return 2;
    return UtilContents::IsVoca(course) ? 1 : 0;
}

// A kind outside 0 to 2, such as -1, filters nothing out; kind 1 lets only word courses through.
bool isOfKind(ContentsType course, int kind) {
    return kind < 0 || kind > 2 || kindOf(course) == kind;
}

// Without account data the level is 0, so the callers rank courses by their distance from 0.
int abilityTestLevel() {
    const auto account = MyAccount::AccountData();
    return account ? *account->abilityTestLevel : 0;
}

/// A picture for an interest while its own is on its way, or if it never comes.
QString emojiOf(const QString& type) {
    static const QMap<QString, QString> emojis{{"daily", "🏡"},        {"travel", "✈️"}, {"food", "🍜"},
                                               {"conversation", "💬"}, {"work", "💼"},  {"grammar", "🧩"},
                                               {"vocabulary", "📚"}};
    return emojis.value(type.toLower(), "⭐");
}

/// The content server's picture for an interest, named by the type as the survey gives it.
QString interestPicture(const QString& type) {
    // The type keeps its case here, while the emoji and label lookups lower it; a change of case
    // in the survey's data would therefore move the picture's address only.
    return TableManager::cloudAddress("LumoraEnglish_Common/InsideData/Tutorial/InterestsImage/Interest_" + type +
                                      ".png");
}

void logEventClick() {
    AnalyticsManager::Instance().LogEvent("Click_EventIcon_InSurvey", true, false, true, true);
}

} // namespace

// Panels

OnboardingPanel::OnboardingPanel(Popup_InitialUX* popup) : QObject(popup), m_popup(popup) {}

void OnboardingPanel::setShown(bool shown) {
    // A repeated call emits nothing. A panel that changes its content while already shown has to
    // emit a signal itself.
    if (m_isShown == shown)
        return;
    m_isShown = shown;
    emit shownChanged();
}

void InitialTutorialTypeSelect::OnToggleType(int index, bool value) {
    // Once a first toggle has cleared m_allowsNone, switching off the selected type is ignored.
    // Going from 0 to 1, an off for 0 that arrives first stops here, and one that arrives after
    // the on for 1 passes but writes nothing, so the order of the two calls does not matter.
    if (!value && !m_allowsNone && index == selectedIndex())
        return; // The group keeps one on.
    m_allowsNone = false;
    popup().showNextAndButtons(true);
    if (value)
        survey().SelectedCourseType = index;
    emit selectionChanged();
}

int InitialTutorialTypeSelect::selectedIndex() const {
    return survey().SelectedCourseType;
}

void InitialTutorialTypeSelected::Init() {
    m_kind = kindOf(MyAccount::CurrentContentsType());
    setShown(true);
    // The kind notifies through shownChanged, and setShown stays silent when the panel is already
    // shown, so this second signal is what brings a new kind to the view.
    emit shownChanged();
}

void InitialTutorialQuizQuiz::Init() {
    setShown(true);
    // The mark is set as the page opens, not when the learner finishes it.
    UtilPlayerPrefs::SetInt(UtilPlayerPrefs::Type::PlayedQuizQuiz, 1);
}

// Interests

void InterestItemControl::Init(const InterestInfo& interest, InitialTutorialCourseInterest* root) {
    // Everything but m_isShown is set again, since items are reused for other interests; the tick
    // goes off too.
    m_name = interest.name;
    m_root = root;
    m_isOn = false;
    m_hasEvent = interest.hasEvent;
    m_eventImageUrl = interest.eventImageUrl;
    m_label = StringTable::GetString("ux_renewal_step_interest_" + interest.type.toLower());
    m_emoji = emojiOf(interest.type);
    m_imageUrl = interestPicture(interest.type);
    emit changed();
}

void InterestItemControl::setShown(bool shown) {
    m_isShown = shown;
    emit changed();
}

void InterestItemControl::setOn(bool on) {
    m_isOn = on;
    emit changed();
}

// Makes the items act as a radio group: the ticked one switches off its siblings through the
// panel's list, then hands its name to the panel. Switching off is ignored, so a stored interest
// can be replaced but not withdrawn.
void InterestItemControl::OnToggleInterest(bool value) {
    if (!m_root)
        return;
    if (value) {
        for (InterestItemControl* other : m_root->items())
            other->setOn(other == this);
        m_root->SetInterest(m_name);
    }
}

void InterestItemControl::OnClickEvent() {
    logEventClick();
    Popup_TextureEvent::Create(m_eventImageUrl);
}

void InitialTutorialCourseInterest::Init() {
    setShown(true);
    const QList<InterestInfo> interests = survey().GetInterests();
    // Items are kept and reused by position, and new ones are made only when the list outgrows
    // them. Hiding all of them first takes care of a shorter list: with five items and three
    // interests, the last two stay hidden.
    for (InterestItemControl* item : m_Itmes)
        item->setShown(false);
    for (qsizetype i = 0; i < interests.size(); ++i) {
        if (i >= m_Itmes.size())
            m_Itmes.append(new InterestItemControl(this));
        m_Itmes[i]->setShown(true);
        m_Itmes[i]->Init(interests[i], this);
    }
    emit itemsChanged();
}

QVariantList InitialTutorialCourseInterest::itemList() const {
    return ObjectList(m_Itmes);
}

// Reached when an item is ticked; this is the step that lets the learner go on from the page.
void InitialTutorialCourseInterest::SetInterest(const QString& name) {
    m_selectedInterest = name;
    survey().SelectedInterest = name;
    popup().showNext(true);
    AnalyticsManager::Instance().SetUserProperty("EngAbilityTestUser_Interest", name, true);
}

// Categories

void InitialTutorialCategoriesSelect::Init() {
    setShown(true);
    // Hidden until the answer comes, so that the categories of an earlier visit are not on show
    // meanwhile.
    for (Toggle& toggle : m_toggles)
        toggle.shown = false;
    emit togglesChanged();
    Packet::Contents::ServiceContentsInfoRequest(
        {this, [this](const std::shared_ptr<ThPacket::Contents::ServiceContentsInfoListAck>& answer) {
             offer(*answer->contentsInfoList);
         }});
}

// Sorts the courses of the chosen kind into those not yet held and those held, picks the
// selectable ones by ability level, and derives the toggles from their categories. Null entries
// and courses without course info are left out.
void InitialTutorialCategoriesSelect::offer(const QList<ServiceContentsInfoPtr>& courses) {
    const auto& held = MyAccount::UserCardItemDictionary();
    QList<CourseInfoPtr> candidates;
    QList<CourseInfoPtr> heldOfTheKind;
    for (const ServiceContentsInfoPtr& course : courses) {
        if (!course || !isOfKind(course->contensType, survey().SelectedCourseType))
            continue;
        if (const CourseInfoPtr info = CourseInfoExtention::GetCourseInfo(course->contensType))
            (held.contains(*course->contensType) ? heldOfTheKind : candidates).append(info);
    }
    // A learner who starts the tutorial again may hold every course of the kind already: they choose among those,
    // rather than from a page without a choice.
    if (candidates.isEmpty())
        candidates = heldOfTheKind;
    m_SeletableCourses = RecommendCourse::GetDifficultyRecommandCourses(abilityTestLevel(), candidates, 6, -1);

    // There may be fewer keys than toggles; the toggles beyond them get an empty key and stay
    // hidden.
    const QStringList keys = RecommendCourse::categoriesToOffer(m_SeletableCourses, ToggleCount);
    for (int i = 0; i < ToggleCount; ++i) {
        // Must come before the toggle is overwritten: switching off removes the old key from the
        // survey and the index from m_SelectedToggles. With the new key already in place, the old
        // one would stay behind in the survey.
        OnToggleCategory(i, false);
        m_toggles[size_t(i)] = {.key = keys.value(i), .on = false, .shown = i < keys.size()};
    }
    emit togglesChanged();
}

// Keeps three things in step: the toggle's own flag, m_SelectedToggles in the order of ticking,
// and the survey's keys. Each real change also picks the interest course again.
void InitialTutorialCategoriesSelect::OnToggleCategory(int index, bool value) {
    if (index < 0 || index >= ToggleCount)
        return;
    Toggle& toggle = m_toggles[size_t(index)];
    // Stops a repeated on from adding the same index and key twice.
    if (toggle.on == value)
        return;
    toggle.on = value;
    QStringList& selected = survey().SelectedCategoryKeys;
    if (value) {
        m_SelectedToggles.append(index);
        selected.append(toggle.key);
        // A fourth tick pushes out the oldest one. With 0, 2 and 5 ticked, ticking 1 gives [0, 2,
        // 5, 1], and the nested call switches 0 off, leaving [2, 5, 1]. It never finds the list
        // empty, so the buttons stay on.
        if (m_SelectedToggles.size() >= 4)
            OnToggleCategory(m_SelectedToggles.first(), false);
        popup().showNextAndButtons(true);
        RefreshInterestingCourse();
    } else {
        m_SelectedToggles.removeOne(index);
        selected.removeAll(toggle.key);
        if (m_SelectedToggles.isEmpty())
            popup().showNextAndButtons(false);
        RefreshInterestingCourse();
    }
    emit togglesChanged();
}

// Counts the ticked keys that are among the course's categories; with nothing ticked each course
// scores 0 and the level decides.
int InitialTutorialCategoriesSelect::GetCorrectInterestingCount(const CourseInfo& info) {
    return int(std::ranges::count_if(survey().SelectedCategoryKeys,
                                     [&](const QString& key) { return info.courseCategory.contains(key); }));
}

// Keeps the best course so far in one pass over the selectable ones. With no courses the survey is
// given null, so a choice from an earlier list does not linger.
void InitialTutorialCategoriesSelect::RefreshInterestingCourse() {
    const int level = abilityTestLevel();
    CourseInfoPtr best;
    for (const CourseInfoPtr& course : m_SeletableCourses) {
        if (!best) {
            best = course;
            continue;
        }
        const int count = GetCorrectInterestingCount(*course);
        const int bestCount = GetCorrectInterestingCount(*best);
        const int distance = std::abs(course->courseLevel - level);
        const int bestDistance = std::abs(best->courseLevel - level);
        // More matching categories win, then the level nearer to the learner's, then the lower
        // contentsType, which makes the result independent of the list's order. At level 5, two
        // matches at level 9 beat one match at level 5; with equal matches, level 4 (distance 1)
        // beats level 7 (distance 2).
        if (count > bestCount || (count == bestCount && distance < bestDistance) ||
            (count == bestCount && distance == bestDistance && course->contentsType < best->contentsType))
            best = course;
    }
    survey().InterestingCourse = best;
}

// Hidden toggles are included, so a position in this list is the index that OnToggleCategory
// expects.
QVariantList InitialTutorialCategoriesSelect::toggles() const {
    QVariantList toggles;
    for (const Toggle& toggle : m_toggles) {
        toggles.append(QVariantMap{{"key", toggle.key},
                                   {"label", StringTable::GetString("content_category_" + toggle.key)},
                                   {"on", toggle.on},
                                   {"shown", toggle.shown}});
    }
    return toggles;
}

// Course choice

void InitialTutorialSelectCourseItem::Init(const RecommendContentsInfo& info, int user, bool initialOn, bool isDetail,
                                           bool isHot, bool isNew, int index) {
    const CourseInfoPtr course = CourseInfoExtention::GetCourseInfo(info.contentsType);
    const AppConfig& config = AppConfig::Instance();
    CourseInfo::Detail detail;
    // When this test fails the detail stays empty, and the row falls back to the general
    // description with no detail text to unfold.
    if (course && AppConfig::learnsEnglishIn(CountryType::Korea))
        detail = course->detail;
    m_index = index;
    m_course = info;
    m_isChallenge = UtilContents::IsChallenge(info.contentsType);
    m_hasDetailText = !detail.detailDescriptionKey.isEmpty();
    // A challenge has the button even without a detail text, because its button opens a popup
    // instead of unfolding the row.
    m_hasDetailButton = m_hasDetailText || m_isChallenge;
    m_name = UtilContents::GetContentsName(info.contentsType);
    // A count below 1 gives an empty text rather than a line about zero learners.
    m_numUser = user < 1 ? QString() : format(StringTable::GetString("taking_class_user"), formatValue(user, "N0"));
    m_isRecommended = initialOn;
    m_isNew = isNew;
    m_isHot = isHot;
    m_hasEvent = std::ranges::any_of(survey().RealRewardEventInfos, [&](const auto& event) {
        return event && event->targetCourse == info.contentsType;
    });
    // Only one of the two is filled: the street's name for the global setting, the number
    // otherwise, with 0 for a course without info.
    if (config.CountryType == CountryType::Global)
        m_difficulty = StreetTypeExtension::ToName(UtilContents::ToStreet(info.contentsType));
    else
        m_level = course ? course->courseLevel : 0;
    m_thumbnailUrl = course ? course->thumbnailUrl : QString();
    if (!m_hasDetailText) {
        m_description = UtilContents::ToDescription(info.contentsType);
        m_isDetailOpen = false;
    } else {
        m_description = StringTable::GetString(detail.detailDescriptionKey);
        m_info = StringTable::GetString(detail.detailInfoKey);
        m_sentences = detail.detailSentencesString(UtilPlayerPrefs::GetContentLanguageType());
        m_isDetailOpen = isDetail;
    }
    m_isSelected = initialOn;
    // The preselected row already counts as a choice, so a learner who goes on without tapping
    // still has a course. Building a row with initialOn therefore changes the survey, and under
    // the tutorial the account too.
    if (initialOn) {
        survey().ChosenCourse = info;
        if (OnboardingGraph::tutorialRuns())
            MyAccount::SetCurrentContentsType(info.contentsType);
    }
    emit changed();
}

void InitialTutorialSelectCourseItem::setSelected(bool selected) {
    m_isSelected = selected;
    emit changed();
}

// Lights this row, lets the panel put out the others through chosen, then stores the course as the
// running graph needs it; with neither graph running only the highlight changes. The difficulty
// flag is read and cleared in one step, so one report logs at most one change of course.
void InitialTutorialSelectCourseItem::OnClickCourseItem() {
    setSelected(true);
    emit chosen();
    if (OnboardingGraph::tutorialRuns()) {
        MyAccount::SetCurrentContentsType(m_course.contentsType);
        survey().ChosenCourse = m_course;
    } else if (OnboardingGraph::recommendGuideRuns()) {
        // The course is taken at the guide's next step, from the classroom.
        BuildingInfo& home = BuildingInfo::Instance();
        home.LastEnterFriendRoomInfo.reset();
        home.LastEnterRoomType = RoomType::None;
        // A learner who left a lesson early for its difficulty changes course for it.
        if (std::exchange(HomeFlags::Instance().isDifficultyReported, false))
            AnalyticsManager::Instance().logUserAction("change_course_selection",
                                                       {{"ContentsType", enumName(m_course.contentsType)}});
        survey().ChosenCourse = m_course;
    }
}

// A challenge shows its details in a popup, so its row is set back to closed whichever way the
// toggle went, and changed tells the view so. Other rows unfold in place, and opening one is
// logged only while the guide runs.
void InitialTutorialSelectCourseItem::OnToggleDetail(bool value) {
    if (m_isChallenge) {
        if (value)
            PopupCreator::CreatePopup<Popup_CourseDetail>()->Init(m_course.contentsType);
        m_isDetailOpen = false;
    } else {
        m_isDetailOpen = value;
        if (!value && m_index == 0)
            emit scrolledToTop();
        if (value && OnboardingGraph::recommendGuideRuns()) {
            const RecommendGuidePlayMaker& guide = RecommendGuidePlayMaker::Instance();
            AnalyticsManager& analytics = AnalyticsManager::Instance();
            analytics.SetLogEventParameter("CourseName", UtilContents::GetContentsShortName(m_course.contentsType));
            analytics.SetLogEventParameter("CurrentCourse",
                                           ContentsTable::GetContentsTypeString(MyAccount::CurrentContentsType()));
            analytics.SetLogEventParameter("TotalCardCount", MyAccount::UserCardItemList().size());
            analytics.SetLogEventParameter("TotalCorrectAnswerRate", QString::number(guide.CorrectRate));
            analytics.SetLogEventParameter("CorrectAnswerType", guide.Type());
            analytics.LogEvent("Recommended_course_detail_oped", true, false, true, true);
        }
    }
    emit changed();
}

void InitialTutorialSelectCourseItem::OnClickEvent() {
    logEventClick();
    // The first event aimed at this course wins; further ones for the same course are not opened.
    for (const auto& event : survey().RealRewardEventInfos) {
        if (event && event->targetCourse == m_course.contentsType) {
            Popup_TextureEvent::Create(*event->bannerImageUrl);
            return;
        }
    }
}

// The nested screen gets the popup itself as its parent, like the other panels, because it sets
// the popup's avatars, bubbles and buttons directly.
InitialTutorialSelectCourse::InitialTutorialSelectCourse(Popup_InitialUX* popup)
    : OnboardingPanel(popup), m_slotAnim(popup) {}

void InitialTutorialSelectCourse::Init(
    const std::shared_ptr<ThPacket::Contents::ServiceContentsInfoListAck>& serviceContentsInfo,
    const SurveyRecommened& recommended) {
    // The order is kept, so the first recommended course becomes the preselected row.
    QList<ContentsType> types;
    for (const RecommendContentsInfo& info : recommended.recommendContentsInfos)
        types.append(info.contentsType);
    Init(serviceContentsInfo, types);
}

void InitialTutorialSelectCourse::clearRows() {
    const QList<InitialTutorialSelectCourseItem*> rows = std::exchange(m_items, {});
    // The list lets go of the rows' views before the rows go: a view left without its row reads from nothing.
    emit itemsChanged();
    // deleteLater leaves the deletion to the event loop, so a row stays valid for the rest of the
    // current handler.
    for (InitialTutorialSelectCourseItem* item : std::views::reverse(rows))
        item->deleteLater();
}

void InitialTutorialSelectCourse::Init(
    const std::shared_ptr<ThPacket::Contents::ServiceContentsInfoListAck>& serviceContentsInfo,
    const QList<ContentsType>& types) {
    m_slotAnim.setShown(false);
    // There is nothing to choose between with fewer than two courses. One type goes straight to
    // the nested screen, and an empty list takes the first course of the default recommendation
    // instead.
    if (types.size() < 2) {
        setShown(false);
        m_slotAnim.Init(types.isEmpty() ? SurveyRecommened::GetDefault().recommendContentsInfos.first().contentsType
                                        : types.first());
        return;
    }
    setShown(true);
    hotContentsType.clear();
    clearRows();
    if (serviceContentsInfo) {
        m_ServiceContentsInfo = serviceContentsInfo;
        QList<ServiceContentsInfoPtr> popular = *serviceContentsInfo->contentsInfoList;
        // Sorts a copy, most popular first, so the answer's own list keeps its order; courses of
        // equal popularity stay in the server's order.
        std::ranges::stable_sort(popular, std::greater{},
                                 [](const ServiceContentsInfoPtr& info) { return info ? *info->popularSortValue : 0; });
        // The top three are hot, whether or not they are on offer here. With fewer than three
        // courses none is marked, as the mark would tell them apart in nothing.
        if (popular.size() >= 3) {
            for (int i = 0; i < 3; ++i)
                hotContentsType.append(popular[i]->contensType);
        }
    }
    for (int i = 0; i < types.size(); ++i) {
        const CourseInfoPtr course = CourseInfoExtention::GetCourseInfo(types[i]);
        auto* row = new InitialTutorialSelectCourseItem(this);
        // Only row 0 starts selected and marked as recommended.
        row->Init({types[i]}, course ? course->playerCount : 0, i == 0, i == 0 && types.size() == 1,
                  hotContentsType.contains(types[i]), course && course->IsNew, i);
        // The row has already lit itself when it emits chosen, so only its siblings are put out.
        // The list is read when the signal comes, which covers rows added after this one.
        connect(row, &InitialTutorialSelectCourseItem::chosen, this, [this, row] {
            for (InitialTutorialSelectCourseItem* other : m_items) {
                if (other != row)
                    other->setSelected(false);
            }
        });
        m_items.append(row);
    }
    emit itemsChanged();
}

QVariantList InitialTutorialSelectCourse::itemList() const {
    return ObjectList(m_items);
}

// Nothing is shown yet; propose shows this panel or the nested screen once the answer has come.
void InitialTutorialSelectCourse::Init() {
    Packet::Contents::ServiceContentsInfoRequest({this, &InitialTutorialSelectCourse::propose});
}

// Picks up to two courses to follow the current one, records them in the guide, shows them and
// logs the proposal.
void InitialTutorialSelectCourse::propose(
    const std::shared_ptr<ThPacket::Contents::ServiceContentsInfoListAck>& answer) {
    const ContentsType current = MyAccount::CurrentContentsType();
    QList<CourseInfoPtr> offered;
    for (const ServiceContentsInfoPtr& info : *answer->contentsInfoList) {
        // The course that the learner is on is never proposed again.
        if (!info || info->contensType == current)
            continue;
        if (const CourseInfoPtr course = CourseInfoExtention::GetCourseInfo(info->contensType)) {
            // The sort below reads the popularity from the course info, so the server's value has
            // to be copied there first.
            course->PopularSortValue = info->popularSortValue;
            offered.append(course);
        }
    }
    // Challenge courses are left out, so a learner on an ordinary course is not led into one by
    // its street.
    const auto ofStreet = [&](int street) {
        QList<CourseInfoPtr> courses;
        for (const CourseInfoPtr& course : offered) {
            if (!course->IsChallengeCourse && int(UtilContents::ToStreet(course->contentsType)) == street)
                courses.append(course);
        }
        return courses;
    };
    QList<CourseInfoPtr> candidates;
    if (UtilContents::IsChallenge(current)) {
        for (const CourseInfoPtr& course : offered) {
            if (course->IsChallengeCourse)
                candidates.append(course);
        }
    } else if (RecommendGuidePlayMaker::IsRunning()) {
        // The correct rate moves the learner by one street at most. On street 2, a rate of 100
        // looks at street 3, 50 at street 1, and 75 stays on 2. At either end of the range, or
        // when the neighbouring street has no course to offer, the current street is used.
        const int street = int(UtilContents::ToStreet(current));
        const double rate = RecommendGuidePlayMaker::Instance().CorrectRate;
        if (street + 1 <= int(StreetType::Max) && rate >= 100)
            candidates = ofStreet(street + 1);
        else if (street - 1 >= 0 && rate <= 50)
            candidates = ofStreet(street - 1);
        if (candidates.isEmpty())
            candidates = ofStreet(street);
    }
    std::ranges::stable_sort(candidates, std::greater{}, &CourseInfo::PopularSortValue);

    RecommendGuidePlayMaker& guide = RecommendGuidePlayMaker::Instance();
    // Recorded before the courses are shown, because the one-course screen changes the account's
    // course as it opens.
    guide.CurrentContentsType = current;
    guide.Recommends.clear();
    for (const CourseInfoPtr& course : candidates.mid(0, 2))
        guide.Recommends.append(course->contentsType);
    // The first row is preselected, so without the shuffle the more popular of the two would
    // always have that advantage.
    if (guide.Recommends.size() == 2)
        Random::shuffle(guide.Recommends);
    Init(answer, guide.Recommends);

    QStringList names;
    for (const ContentsType course : guide.Recommends)
        names.append(enumName(course));
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    const LevelUpTable::LevelInfoPtr level = LevelUpTable::GetLevelInfo(MyAccount::Exp());
    analytics.SetLogEventParameter("CourseList", names.join(", "));
    analytics.SetLogEventParameter("UserLevel", level ? level->level : 0);
    // Uses the value read at the start: by now the one-course screen may have set the account to
    // the proposed course.
    analytics.SetLogEventParameter("CurrentCourse", ContentsTable::GetContentsTypeString(current));
    analytics.SetLogEventParameter("TotalCardCount", MyAccount::UserCardItemList().size());
    analytics.SetLogEventParameter("TotalCorrectAnswerRate", QString::number(guide.CorrectRate));
    analytics.SetLogEventParameter("CorrectAnswerType", guide.Type());
    analytics.LogEvent("Recommended_course_Popup", true, false, true, true);
    analytics.SetUserProperty("RecommendedCourseAnswerType", guide.Type());
}

// The one-course and two-course screen

void InitialTutorialSelectSlotAnimCourse::Init(ContentsType contentsType) {
    setShown(true);
    m_isTwo = false;
    popup().SetAvatars(true, true, true);
    popup().SetPCBubble(false, {});
    popup().SetButtons(true, {"ux_renewal_step_select_course_btn"}, false, false);
    m_levelCourse = CourseInfoExtention::GetCourseInfo(contentsType);
    m_interestCourse = nullptr;
    // Cleared so that the off call below is not stopped as an attempt to switch off the chosen
    // course.
    m_chosen = -1;
    emit coursesChanged();
    // The off call uses up m_allowsNone and the on call makes the choice, which sets the account's
    // course and fills the speech bubble. The learner only has to confirm.
    OnToggleCourse(0, false);
    OnToggleCourse(0, true);
}

void InitialTutorialSelectSlotAnimCourse::Init() {
    setShown(true);
    m_isTwo = true;
    m_levelCourse = nullptr;
    const int kind = survey().SelectedCourseType;
    for (const UserCardItemPtr& card : MyAccount::UserCardItemList()) {
        const ContentsType course =
            card && card->baseCardInfo.ptr() ? *card->baseCardInfo->contentsType : ContentsType{};
        // The check for a kind below 0 is needed because isOfKind would accept any course then;
        // without a chosen kind there is no level course. Otherwise the first matching card in the
        // learner's list is taken.
        if (card && kind >= 0 && isOfKind(course, kind)) {
            m_levelCourse = CourseInfoExtention::GetCourseInfo(course);
            break;
        }
    }
    // Comes from the ticks on the category page, so that page has to be done before this one
    // opens.
    m_interestCourse = survey().InterestingCourse;
    m_chosen = -1;
    // Neither course is chosen at first, and this is set again at each opening, unlike on the type
    // page.
    m_allowsNone = true;
    emit coursesChanged();
}

void InitialTutorialSelectSlotAnimCourse::OnToggleCourse(int which, bool value) {
    const CourseInfoPtr course = which == 0 ? m_levelCourse : m_interestCourse;
    // After the first toggle the chosen course cannot be switched off, only exchanged for the
    // other.
    if (!value && !m_allowsNone && which == m_chosen)
        return;
    m_allowsNone = false;
    popup().showNextAndButtons(true);
    if (value && course) {
        m_chosen = which;
        MyAccount::SetCurrentContentsType(course->contentsType);
        // The course's own detail text is preferred for the bubble; without one the general
        // description's key is used.
        const QString key = course->detail.detailDescriptionKey.isEmpty()
                                ? ContentsTable::GetDescriptionKey(course->contentsType)
                                : course->detail.detailDescriptionKey;
        popup().SetNPCBubble(true, key, {}, false, true, false);
    }
    emit coursesChanged();
}

// A missing course gives an empty name or picture in these four getters, as for the interest
// course on the one-course screen.
QString InitialTutorialSelectSlotAnimCourse::levelCourseName() const {
    return m_levelCourse ? UtilContents::GetContentsName(m_levelCourse->contentsType) : QString();
}

QString InitialTutorialSelectSlotAnimCourse::levelThumbnail() const {
    return m_levelCourse ? m_levelCourse->thumbnailUrl : QString();
}

QString InitialTutorialSelectSlotAnimCourse::interestCourseName() const {
    return m_interestCourse ? UtilContents::GetContentsName(m_interestCourse->contentsType) : QString();
}

QString InitialTutorialSelectSlotAnimCourse::interestThumbnail() const {
    return m_interestCourse ? m_interestCourse->thumbnailUrl : QString();
}

// The avatar

InitialTutorialCreateAvatar::InitialTutorialCreateAvatar(Popup_InitialUX* popup) : OnboardingPanel(popup) {}

void InitialTutorialCreateAvatar::Init() {
    // The maker is set up on the first visit only; coming back just shows the page, with the maker
    // as the learner left it.
    if (!m_isSetUp) {
        m_isSetUp = true;
        if (const MemberItemPtr member = MyAccount::Member())
            m_maker.avatar()->SetParts(true, *member->equipItems);
        m_maker.setUp();
    }
    setShown(true);
}

void InitialTutorialCreateAvatar::OnClickRandom() {
    m_maker.shuffle();
}

QList<int> InitialTutorialCreateAvatar::Complete() {
    // A reference into the survey, so the assignment below also stores the parts there, where the
    // reward page later adds its item.
    QList<int>& parts = survey().AvatarPartsItems;
    parts = m_maker.chosenItems();
    MyAccount::SetEquipItems(parts);
    return parts;
}

// The reward

void InitialTutorialReward::Init(int itemIndex, NewAvatarController* avatar) {
    setShown(true);
    m_avatar = avatar;
    if (const ItemInfoPtr item = ItemTable::GetItem(itemIndex))
        m_icon = TexturePathExtension::IconPath(*item);
    // The icon notifies through shownChanged, and setShown ran before the icon was known, so the
    // view has to be told again.
    emit shownChanged();
    // Only the avatar on this page waits for the second to pass; the survey, the stored parts and
    // the account are updated below without waiting.
    m_equip = EquipItem(itemIndex, 1);

    QList<int>& parts = survey().AvatarPartsItems;
    // Showing the same reward twice does not list its item twice.
    if (!parts.contains(itemIndex))
        parts.append(itemIndex);
    // The parts are stored as a compact JSON array, for example [12,7] for items 12 and 7.
    QJsonArray stored;
    for (const int part : parts)
        stored.append(part);
    UtilPlayerPrefs::SetString(UtilPlayerPrefs::Type::TutoSelectAvatar,
                               QString::fromUtf8(QJsonDocument(stored).toJson(QJsonDocument::Compact)));
    if (const MemberItemPtr member = MyAccount::Member()) {
        // Comes first because the member's equipItems are what the account is given next.
        UserExtensions::SetParts(*member, itemIndex);
        MyAccount::SetEquipItems(*member->equipItems);
    }
    // The home's avatar is refreshed only if its manager exists; the onboarding can also run
    // without it.
    if (BuildingManager::Exists())
        BuildingManager::Instance().myAvatar()->Init();
}

Routine InitialTutorialReward::EquipItem(int itemIndex, double delay) {
    co_await seconds(delay);
    SoundManager::Instance().PlaySFX("winStars");
    // The avatar may be deleted during the wait. The QPointer is then null, so it is tested after
    // the wait, and only the sound plays.
    if (m_avatar)
        m_avatar->SetParts(false, QList<int>{itemIndex});
}
