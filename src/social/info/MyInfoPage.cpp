/*
 * Fills the info tab of a profile and keeps it current while it is open. Init copies the user info
 * it is given into the fields that QML reads, then asks the server for the card counts, which
 * arrive later through SetCard. The goal and quest bars are worked out from account data in Init
 * and again when the popup that can alter them closes. The clock runs as a routine of its own
 * between one Init and the next. Init must come before OnSubmitMention, which writes into the user
 * info kept there.
 */
#include "social/info/MyInfoPage.h"

#include "content/TexturePathExtension.h"
#include "core/AppConfig.h"
#include "core/BinaryDateTime.h"
#include "core/Format.h"
#include "core/StringExtension.h"
#include "core/WallClock.h"
#include "courses/start/Popup_LibrarySettings.h"
#include "model/AccountEvents.h"
#include "model/MyAccount.h"
#include "model/UserExtensions.h"
#include "operations/User.h"
#include "operations/UserCard.h"
#include "profile/Popup_UGUI_StudySetting.h"
#include "profile/attendance/Popup_UGUI_Calendar.h"
#include "profile/rename/Popup_UGUI_ChangeName.h"
#include "profile/report/Popup_UGUI_ReportCard.h"
#include "protocol/Login.h"
#include "protocol/UserCard.h"
#include "services/analytics/AnalyticsManager.h"
#include "social/info/MyInfoGuestbook.h"
#include "tables/BannedWordTable.h"
#include "tables/ItemTable.h"
#include "tables/LevelUpTable.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/popup/PopupCreator.h"

namespace {

constexpr auto MinuteFormat = "{0}m";
// Both daily bars start from this share, so that one with no progress still shows a sliver.
constexpr float LeastBar = 0.05F;

} // namespace

MyInfoPage::MyInfoPage(QObject* parent) : QObject(parent) {
    // On the learner's own profile, their portrait is where they choose their photo.
    m_portrait.place = Portrait::Place::UserInfoPopup;
}

QString MyInfoPage::serverTimeText(const QDateTime& time) {
    const bool isGerman = AppConfig::Instance().UILanguageType == LanguageType::German_DE;
    // In the pattern MM is the month and mm the minutes. 5 March 2024, 14:07:09 local time, reads
    // 05.03.2024 14:07:09 in German and 05/03/24 14:07:09 elsewhere.
    return format(StringTable::GetString("servertime"),
                  WallClock::toLocal(time).toString(isGerman ? "dd.MM.yyyy HH:mm:ss" : "dd/MM/yy HH:mm:ss"));
}

float MyInfoPage::dailyGoalValue(int learnedSeconds, int goalSeconds, bool isRewarded) {
    if (isRewarded)
        return 1;
    // With a goal of 1200 seconds, 600 learned give 0.5, 30 give 0.025, which is raised to 0.05,
    // and 1500 are cut to 1. A goal of 0 counts as no progress instead of dividing by zero.
    const float share = goalSeconds > 0 ? float(learnedSeconds) / float(goalSeconds) : 0;
    return std::clamp(share, LeastBar, 1.0F);
}

// Takes the member as an argument because Init shows the one in the user info, while a change of
// equipment shows the signed-in account's.
void MyInfoPage::showLook(const MemberItem& member) {
    const ItemInfoPtr wallpaper = ItemTable::GetItem(UserExtensions::WallpaperIndex(member));
    m_wallpaper = wallpaper ? TexturePathExtension::SpritePath(*wallpaper) : QString();
    m_avatar.SetAvatarWithItem(UserExtensions::EquipedCostumeIndex(member), member.equipItems, member.avatarVFXIndex);
    m_avatar.SetScaleAndDirection(75, true);
    emit changed();
}

void MyInfoPage::Init(const UserInfoDataPtr& userInfo) {
    m_userInfo = userInfo;
    const MemberItemPtr& member = userInfo->MemberItem;
    m_nickname = member->nickname;
    m_groupName = member->groupName;
    float fraction = 0;
    // GetLevel also writes the part of the level reached into fraction, so the bar and the percent
    // text can be set only after this call.
    m_levelText = format("Lv.{0}", LevelUpTable::GetLevel(member->exp, fraction));
    m_vipLevel = ProfileDoors::get().loyaltyLevel().value_or(-1);
    m_levelFraction = fraction;
    m_levelPercent = MyInfoGuestbook::percentText(fraction);
    m_portrait.SetUserPortrait(member);
    showLook(*member);
    // What the learner puts on in the shop, the page shows at once, while it is the learner's own.
    if (!m_equipmentWatch) {
        // Connected once, however often Init runs; otherwise each change would redraw the look
        // several times. Whose profile it is gets checked when the signal comes, since a later
        // Init may have brought another user info.
        m_equipmentWatch = connect(&AccountEvents::Instance(), &AccountEvents::equipmentChanged, this, [this] {
            if (m_userInfo && m_userInfo->IsMe)
                showLook(*MyAccount::Member());
        });
    }
    m_visitText = format(StringTable::GetString(634), userInfo->TodayVisit, userInfo->TotalVisit);
    m_mention = userInfo->Mention;
    m_mentionCount = format("{0}/{1}", m_mention.size(), MentionLimit);
    m_attendances.clear();
    // The list always gets seven entries: if only five days are given, the last two are false, and
    // days past the seventh are left out.
    for (int day = 0; day < AttendanceToggles; ++day)
        m_attendances.append(userInfo->AttendanceDays.value(day, false));
    m_serverTime = BinaryDateTime::fromBinary(userInfo->ServerTime);
    m_serverTimeText = m_serverTime.isValid() ? serverTimeText(m_serverTime) : QString();
    // The earlier clock stops even when the new time is invalid, or it would go on counting and
    // overwrite the empty text.
    m_clock.stop();
    if (m_serverTime.isValid())
        m_clock = tick();
    // The counts stay empty until the answer comes, so a repeated Init does not show old numbers
    // as new. A failed request leaves them empty.
    m_learnedCount.clear();
    m_forgottenCount.clear();
    m_beForgottenCount.clear();
    Packet::UserCard::MyCardAnalyticsInfoReq({this, [this](const auto& ack) {
                                                  if (ack)
                                                      SetCard(ack->obtainedCardCount, ack->forgottenCardCount,
                                                              ack->toBeForgottenCardCount);
                                              }});
    SetDailyGoal();
    SetDailyQuest();
    emit changed();
    emit serverTimeChanged();
}

void MyInfoPage::SetDailyGoal() {
    const auto account = MyAccount::AccountData();
    const int learned = MyAccount::DailyLearningTime();
    // Without account data the goal is 0, which gives the least bar unless the reward has been
    // taken.
    m_dailyGoal = dailyGoalValue(learned, account ? *account->dailyLearningGoalTime : 0,
                                 MyAccount::HasFlag(UserInfoExFlag::CompletedDailyLearningReward));
    // Whole minutes only: 119 seconds show as 1m.
    m_dailyGoalText = format(MinuteFormat, formatValue(learned / 60, "N0"));
    emit changed();
}

void MyInfoPage::SetDailyQuest() {
    const auto [completed, total] = ProfileDoors::get().dailyQuests();
    // 3 of 4 quests give 0.75; no quests at all give 0.05 and the text 0/0.
    m_dailyQuest = std::max(LeastBar, total > 0 ? float(completed) / float(total) : 0);
    m_dailyQuestText = format("{0}/{1}", completed, total);
    emit changed();
}

// The numbers are kept beside their texts because the analytics events of the two review buttons
// send them.
void MyInfoPage::SetCard(int obtained, int forgotten, int toBeForgotten) {
    m_ObtainedCardCount = obtained;
    m_ForgottenCardCount = forgotten;
    m_ToBeForgottenCardCount = toBeForgotten;
    m_learnedCount = QString::number(obtained);
    m_forgottenCount = QString::number(forgotten);
    m_beForgottenCount = QString::number(toBeForgotten);
    // A button once unusable stays so for the page's life.
    m_canReviewForgotten = m_canReviewForgotten && forgotten > 0;
    m_canReviewBeForgotten = m_canReviewBeForgotten && toBeForgotten > 0;
    emit changed();
}

// Runs until m_clock is stopped. It adds a second per wait to the server's time instead of reading
// the device's clock, so a device set to the wrong time does not show here.
Routine MyInfoPage::tick() {
    for (;;) {
        co_await seconds(1);
        m_serverTime = m_serverTime.addSecs(1);
        m_serverTimeText = serverTimeText(m_serverTime);
        emit serverTimeChanged();
    }
}

void MyInfoPage::OnClickChangeName() {
    Popup_UGUI_ChangeName::Create()->Init(Popup_UGUI_ChangeName::Type::Nickname);
}

void MyInfoPage::OnClickAttendance() {
    AnalyticsManager::Instance().logUserAction("myinfo_attendance_detail");
    Popup_UGUI_Calendar::Open();
}

void MyInfoPage::OnClickShop() {
    ProfileDoors::get().openShop();
}

void MyInfoPage::OnClickWeeklyReport() {
    Popup_UGUI_ReportCard::Open(DatePeriodType::Weekly, false);
}

void MyInfoPage::OnClickForgotten() {
    Packet::UserCard::ForgottenCardInfoListReq(
        {this, [this](const auto& ack) {
             // No popup opens and nothing is logged when the request fails or no cards are left.
             if (!ack || ack->cardInfos->isEmpty())
                 return;
             PopupCreator::CreatePopup<Popup_LibrarySettings>()->Init(*ack->cardInfos, true);
             // CardCount comes from the last SetCard, not from the list just received, so the two
             // can differ.
             AnalyticsManager::Instance().logUserAction(
                 "myinfo_unknown_card",
                 {{"Type", "MyInfo"}, {"CardCount", m_ForgottenCardCount}, {"TotalCount", m_ObtainedCardCount}});
         }});
}

void MyInfoPage::OnClickBeForgotten() {
    Packet::UserCard::ToBeForgottenCardInfoListReq(
        {this, [this](const auto& ack) {
             if (!ack || ack->cardInfos->isEmpty())
                 return;
             PopupCreator::CreatePopup<Popup_LibrarySettings>()->Init(*ack->cardInfos, false);
             // Cards about to be forgotten are logged under this name; those already forgotten go
             // out as myinfo_unknown_card.
             AnalyticsManager::Instance().logUserAction(
                 "myinfo_forgotten_card",
                 {{"Type", "MyInfo"}, {"CardCount", m_ToBeForgottenCardCount}, {"TotalCount", m_ObtainedCardCount}});
         }});
}

void MyInfoPage::OnClickDailyGoal() {
    auto* settings = PopupCreator::CreatePopup<Popup_UGUI_StudySetting>();
    // The goal may have been changed in the popup, and nothing else tells this page to work out
    // its bar again.
    settings->OnDestroyCallback = {this, &MyInfoPage::SetDailyGoal};
}

void MyInfoPage::OnClickDailyQuest() {
    ProfileDoors::get().openQuestList({this, &MyInfoPage::SetDailyQuest});
}

void MyInfoPage::OnChangeMention(const QString& text) {
    // Counts UTF-16 units, so an emoji outside the basic plane counts as 2. Only the count follows
    // the typing; m_mention keeps the last message submitted.
    m_mentionCount = format("{0}/{1}", text.size(), MentionLimit);
    emit changed();
}

void MyInfoPage::OnSubmitMention(const QString& text) {
    // The cut to 100 comes before the cleaning, so characters that cleaning removes still use up
    // the limit.
    const QString mention = StringExtension::TypedText(text.left(MentionLimit));
    // An empty message skips the check and is sent, which clears the status. A banned word ends
    // here, with nothing sent and the old message kept.
    if (!mention.isEmpty() && BannedWordTable::IsExistBannedWord(mention)) {
        Popup_UGUI_MessageBox::ShowBannedWords(mention);
        return;
    }
    Packet::User::ChangeMentionNtf(mention, false);
    AnalyticsManager::Instance().logUserAction("Post_Mention");
    // Kept in the user info too, so that another Init with the same object shows the new message.
    m_userInfo->Mention = mention;
    // Set before OnChangeMention, whose changed signal makes QML read it.
    m_mention = mention;
    // The count is of what was sent, which cleaning may have made shorter than what was typed.
    OnChangeMention(mention);
}
