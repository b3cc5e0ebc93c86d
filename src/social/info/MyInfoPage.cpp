#include "social/info/MyInfoPage.h"

#include "core/BinaryDateTime.h"
#include "core/Format.h"
#include "core/WallClock.h"
#include "model/UserExtensions.h"
#include "operations/User.h"
#include "profile/attendance/Popup_UGUI_Calendar.h"
#include "profile/rename/Popup_UGUI_ChangeName.h"
#include "social/info/MyInfoGuestbook.h"
#include "tables/BannedWordTable.h"
#include "tables/LevelUpTable.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"

MyInfoPage::MyInfoPage(QObject* parent) : QObject(parent) {}

QString MyInfoPage::serverTimeText(const QDateTime& time) {
    return format(StringTable::GetString("servertime"), WallClock::toLocal(time).toString("dd/MM/yy HH:mm:ss"));
}

void MyInfoPage::Init(const UserInfoDataPtr& userInfo) {
    m_userInfo = userInfo;
    const MemberItemPtr& member = userInfo->MemberItem;
    m_nickname = member->nickname;
    m_groupName = member->groupName;
    float fraction = 0;
    m_levelText = format("Lv.{0}", LevelUpTable::GetLevel(member->exp, fraction));
    m_levelFraction = fraction;
    m_levelPercent = MyInfoGuestbook::percentText(fraction);
    m_portrait.SetUserPortrait(member);
    m_avatar.SetAvatarWithItem(UserExtensions::EquipedCostumeIndex(*member), member->equipItems,
                               member->avatarVFXIndex);
    m_avatar.SetScaleAndDirection(75, true);
    m_visitText = format(StringTable::GetString(634), userInfo->TodayVisit, userInfo->TotalVisit);
    m_mention = userInfo->Mention;
    m_mentionCount = format("{0}/{1}", m_mention.size(), MentionLimit);
    m_attendances.clear();
    for (int day = 0; day < AttendanceToggles; ++day)
        m_attendances.append(userInfo->AttendanceDays.value(day, false));
    m_serverTime = BinaryDateTime::fromBinary(userInfo->ServerTime);
    m_serverTimeText = m_serverTime.isValid() ? serverTimeText(m_serverTime) : QString();
    m_clock.stop();
    if (m_serverTime.isValid())
        m_clock = tick();
    emit changed();
}

Routine MyInfoPage::tick() {
    for (;;) {
        co_await seconds(1);
        m_serverTime = m_serverTime.addSecs(1);
        m_serverTimeText = serverTimeText(m_serverTime);
        emit changed();
    }
}

void MyInfoPage::OnClickChangeName() {
    Popup_UGUI_ChangeName::Create()->Init(Popup_UGUI_ChangeName::Type::Nickname);
}

void MyInfoPage::OnClickAttendance() {
    Popup_UGUI_Calendar::Open();
}

void MyInfoPage::OnChangeMention(const QString& text) {
    m_mentionCount = format("{0}/{1}", text.size(), MentionLimit);
    emit changed();
}

void MyInfoPage::OnSubmitMention(const QString& text) {
    const QString mention = text.left(MentionLimit);
    if (!mention.isEmpty() && BannedWordTable::IsExistBannedWord(mention)) {
        Popup_UGUI_MessageBox::ShowBannedWords(mention);
        return;
    }
    Packet::User::ChangeMentionNtf(mention, false);
    m_userInfo->Mention = mention;
    m_mention = mention;
    emit changed();
}
