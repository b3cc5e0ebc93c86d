/*
 * Fills the popup from the shared ReadyLearningInfo and writes each choice straight back to it.
 * Init() must come first: it fixes the course and whether the card is new, which decide what is
 * locked, shown and stored. The mode and the two steps live in ReadyLearningInfo, so their getters
 * read them there, while continuity is kept in the player preferences.
 */
#include "social/rooms/Popup_FriendsSettings.h"

#include "core/AppConfig.h"
#include "core/Format.h"
#include "courses/start/StudySettingsStore.h"
#include "engine/UtilPlayerPrefs.h"
#include "model/MyAccount.h"
#include "model/ReadyLearningInfo.h"
#include "tables/StringTable.h"
#include "tables/UtilContents.h"

namespace {

ReadyLearningInfo& settings() {
    return ReadyLearningInfo::Instance();
}

QString step(const QString& key, int count) {
    return StringTable::GetString(key) + ' ' + format(StringTable::GetString("repeat_times"), count);
}

QString steps(const QString& first, const QString& second) {
    return format("{0} + {1}", first, second);
}

} // namespace

bool Popup_FriendsSettings::isFirstStudy() const {
    return m_IsNewCard && int(MyAccount::CurrentContentsStudyProgressType1(m_ContentsType)) == 0;
}

void Popup_FriendsSettings::Init(ContentsType contentsType, bool isNewCard) {
    m_IsInit = false;
    m_IsNewCard = isNewCard;
    m_ContentsType = contentsType;
    m_canReview1 = !isNewCard;
    m_canReview2 = !isNewCard;
    // Counts as on while the device has no value yet.
    m_continuity = UtilPlayerPrefs::GetInt(UtilPlayerPrefs::Type::FriendRoomContinuity, 1) == 1;
    const bool vocaUsable = UtilContents::IsVoca(contentsType) && AppConfig::Instance().AppType != LanguageType::Korean;
    m_showsVoca = vocaUsable;
    m_showsSpeaking = true;
    if (isFirstStudy()) {
        // A first card is studied in the basic mode, with no extra steps to choose.
        settings().FriendRoomStudyProgressType = CardAttributeFlag::Study;
        m_showsSpeaking = false;
        m_showsVoca = false;
    }
    // Review 2 needs a progress above 1: for a collected card, 1 opens review 1 only and 2 opens
    // both.
    if (m_canReview2)
        m_canReview2 = int(MyAccount::CurrentContentsStudyProgressType1(contentsType)) > 1;
    SetInfo(settings().FriendRoomStudyProgressType);
    // Set only now, because SetInfo() has just emitted `changed`: a switch that answers it by
    // calling OnToggleContinuity() must not write while the popup is being filled.
    m_IsInit = true;
    emit changed();
}

int Popup_FriendsSettings::mode() const {
    return int(settings().FriendRoomStudyProgressType);
}

bool Popup_FriendsSettings::speaking() const {
    return settings().IsFriendRoomSpeaking;
}

bool Popup_FriendsSettings::voca() const {
    return settings().IsFriendRoomVoca;
}

QString Popup_FriendsSettings::stepsOf(CardAttributeFlag flag) const {
    // A first study has its own steps, whatever mode is passed in.
    if (isFirstStudy())
        return UtilContents::IsVoca(m_ContentsType) ? steps(step("word", 1), step("sentence", 1)) : step("sentence", 1);
    switch (flag) {
    case CardAttributeFlag::Study: return steps(step("step_listening", 1), step("sentence", 1));
    case CardAttributeFlag::Review1: return steps(step("step_listening", 1), step("sentence", 2));
    default: return step("sentence", 3);
    }
}

void Popup_FriendsSettings::SetInfo(CardAttributeFlag flag) {
    m_reviewInfo = stepsOf(flag);
    emit changed();
}

void Popup_FriendsSettings::save() {
    // For a new card the choice stays in ReadyLearningInfo and is not saved for the course.
    if (!m_IsNewCard)
        StudySettingsStore::Save(m_ContentsType);
    emit changed();
}

void Popup_FriendsSettings::OnToggleStudyMode(int mode) {
    // The range is checked before the cast below, which relies on the flags being numbered as the
    // modes are.
    if ((mode == 1 && !m_canReview1) || (mode == 2 && !m_canReview2) || mode < 0 || mode > 2)
        return;
    const auto flag = static_cast<CardAttributeFlag>(mode);
    SetInfo(flag);
    settings().FriendRoomStudyProgressType = flag;
    // This also announces the mode itself, as SetInfo() emitted its signal before the setting was
    // written.
    save();
}

void Popup_FriendsSettings::OnToggleSpeaking(bool value) {
    settings().IsFriendRoomSpeaking = value;
    save();
}

void Popup_FriendsSettings::OnToggleVoca(bool value) {
    // A step that is not shown cannot be switched, so its setting stays as it was.
    if (!m_showsVoca)
        return;
    settings().IsFriendRoomVoca = value;
    save();
}

/// One value for the device, kept at once.
void Popup_FriendsSettings::OnToggleContinuity(bool value) {
    if (!m_IsInit)
        return;
    m_continuity = value;
    UtilPlayerPrefs::SetInt(UtilPlayerPrefs::Type::FriendRoomContinuity, value ? 1 : 0, true);
    emit changed();
}
