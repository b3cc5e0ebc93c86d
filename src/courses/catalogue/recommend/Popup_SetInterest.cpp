/*
 * Lets the learner choose interests from categories drawn from the given courses, and saves the
 * choice in the account data and on the server. Init() settles the categories before it announces
 * them and lets the guide speak. Each toggle keeps the selection within its limit, so OnClickOk()
 * can send it as it stands, even empty. Confirming ends in the same close as leaving without a
 * choice.
 */
#include "courses/catalogue/recommend/Popup_SetInterest.h"

#include "courses/catalogue/CourseActions.h"
#include "courses/catalogue/recommend/RecommendCourse.h"
#include "model/MyAccount.h"
#include "operations/User.h"
#include "protocol/Login.h"
#include "protocol/User.h"
#include "services/analytics/AnalyticsManager.h"
#include "tables/StringTable.h"
#include "ui/sound/SoundManager.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

constexpr int MostInterests = 3;
constexpr int MostCategories = 8;
constexpr int NearbyCourses = 6;
constexpr int AvatarScale = 150;
constexpr double SecondsALetter = 0.07;
constexpr double LongestTyping = 1;

} // namespace

void Popup_SetInterest::InitInstance() {
    top()->Init(true, false, true);
    m_learner.followLearner();
    m_learner.SetScaleAndDirection(AvatarScale, true);
    m_guide.setCharacter("Nilo");
    m_guide.SetScaleAndDirection(AvatarScale, false);
}

void Popup_SetInterest::Init(QList<CourseInfoPtr> courses) {
    using namespace RecommendCourse;
    // Without a test result the courses stay as given. With one, the search widens until it has
    // six courses or has covered all levels, so few courses near the learner still yield
    // categories.
    if (const int level = CourseActions::testLevel(); level != NoTestLevel)
        courses = GetDifficultyRecommandCourses(level, courses, NearbyCourses, Unlimited);

    m_categories = categoriesToOffer(courses, MostCategories);
    emit opened();
    SetNPCBubble();
}

void Popup_SetInterest::SetNPCBubble() {
    const QString text = StringTable::GetString("ux_renewal_step_select_Interest_bubble");
    // Leaving before the trigger matters: the end of the typing is what stops the speaking, and
    // the pace below divides by the length.
    if (text.isEmpty())
        return;
    m_guide.SetTrigger("Speaking");
    SoundManager::Instance().PlaySFX("se_typewriter_short_01");
    // Short texts take 0.07 seconds a letter, longer ones share one second: 10 letters take 0.7
    // seconds in all, 50 letters take 0.02 each.
    m_bubble.TypeText(text, std::min(SecondsALetter, LongestTyping / double(text.size())),
                      {this, [this] { m_guide.SetTrigger("StopSpeaking"); }});
}

void Popup_SetInterest::OnToggleCategory(const QString& key, bool value) {
    // Removing the key first prevents duplicates and makes a key chosen again the newest. With A,
    // B and C selected, adding D leaves B, C and D.
    m_SelectedKeys.removeAll(key);
    if (value)
        m_SelectedKeys.append(key);
    if (m_SelectedKeys.size() > MostInterests)
        m_SelectedKeys.removeFirst();
    emit changed();
}

void Popup_SetInterest::OnClickOk() {
    if (const auto account = MyAccount::AccountData())
        account->interestList = m_SelectedKeys;
    AnalyticsManager::Instance().SetUserProperty("Interest_list", m_SelectedKeys.join(", "));
    Packet::User::UserDataCollectionNtf(ThPacket::User::UserDataCollectionName::Survey,
                                        QJsonObject{{"InterestList", QJsonArray::fromStringList(m_SelectedKeys)}});
    OnClickClose();
}

void Popup_SetInterest::OnClickClose() {
    // Set only here, before the base class closes the popup, so that a popup destroyed in another
    // way does not run it.
    OnDestroyCallback = OnClosedByLearner;
    PopupBaseImpl::OnClickClose();
}
