/*
 * Keeps study settings between sessions as one JSON object in the player preferences, with an
 * entry per course name. Load copies a course's entry into the shared ReadyLearningInfo, or falls
 * back to SetDefaultInfo; Save writes the shared values back into that entry. Both walk the
 * members through forEachMember, so the names written and read agree. Only LearningType::Current
 * uses the store: for other types Load gives defaults and Save does nothing.
 */
#include "courses/start/StudySettingsStore.h"

#include "core/Format.h"
#include "courses/start/LessonStart.h"
#include "courses/start/Popup_LibrarySettings.h"
#include "engine/UtilPlayerPrefs.h"
#include "model/ReadyLearningInfo.h"
#include "model/UserCardProcessor.h"
#include "protocol/Common.h"
#include "services/remote/RemoteConfigManager.h"
#include "tables/ContentsTable.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

/// The learner's own settings for each course, by its name.
constexpr auto Stored = UtilPlayerPrefs::Type::ReadyLearningInfo;
// Indexed by the value of PlayerType, so the order must follow that enum. The names themselves are
// stored: after a rename, older entries would read as the first one.
const QStringList PlayTypeNames = {"repeat_off", "repeat_on", "RandomPlay"};

/// Calls `visit(name, member)` for each stored member.
void forEachMember(StudySettings& s, auto visit) {
    // These strings are the stored keys, so renaming one makes its saved value read as zero. A
    // member that is not listed here is neither saved nor loaded.
    visit("StartIndex", s.StartIndex);
    visit("EndIndex", s.EndIndex);
    visit("IsWord", s.IsWord);
    visit("WordLevel", s.WordLevel);
    visit("IsSentence", s.IsSentence);
    visit("SentenceLevel", s.SentenceLevel);
    visit("IsListening", s.IsListening);
    visit("ListeningLevel", s.ListeningLevel);
    visit("IsSpeaking", s.IsSpeaking);
    visit("SpeakingLevel", s.SpeakingLevel);
    visit("IsFriendRoomVoca", s.IsFriendRoomVoca);
    visit("IsFriendRoomSpeaking", s.IsFriendRoomSpeaking);
    visit("FriendRoomStudyProgressType", s.FriendRoomStudyProgressType);
    visit("PlayType", s.PlayType);
}

template <class T>
QJsonValue toJson(T value) {
    // PlayerType is an enum too, so its test must come before the general one, which would store
    // enumName's text instead. Storing names rather than numbers keeps old entries valid if an
    // enum is renumbered.
    if constexpr (std::is_same_v<T, PlayerType>)
        return PlayTypeNames.value(int(value));
    else if constexpr (std::is_enum_v<T>)
        return enumName(value);
    else
        return value;
}

/// What is missing or unknown reads as zero.
template <class T>
T fromJson(const QJsonValue& value) {
    // indexOf gives -1 for a missing or unknown name, and max lifts that to 0, the place of
    // repeat_off.
    if constexpr (std::is_same_v<T, PlayerType>)
        return PlayerType(std::max<qsizetype>(0, PlayTypeNames.indexOf(value.toString())));
    else if constexpr (std::is_enum_v<T>)
        return enumFromName<T>(value.toString()).value_or(T{});
    else
        return value.toVariant().value<T>();
}

/// Settings were once kept for the phone rather than the learner: the first learner to study after that takes them.
QJsonObject storedCourses() {
    QString kept = UtilPlayerPrefs::GetStringWithAccount(Stored);
    if (kept.isEmpty()) {
        kept = UtilPlayerPrefs::GetString(Stored);
        if (!kept.isEmpty()) {
            // The copy is written before the shared key is deleted, so a stop between the two
            // loses nothing. Without the deletion, the next learner with no settings would take
            // them as well.
            UtilPlayerPrefs::SetStringWithAccount(Stored, kept);
            UtilPlayerPrefs::DeleteKey(Stored);
        }
    }
    // Empty or malformed text gives a null document, whose object() is empty, so callers see no
    // courses rather than an error.
    return QJsonDocument::fromJson(kept.toUtf8()).object();
}

bool isForOneCourse() {
    return ReadyLearningInfo::Instance().LearningContentsType == ReadyLearningInfo::LearningType::Current;
}

} // namespace

void StudySettingsStore::Load(ContentsType contentsType) {
    const QJsonValue stored = storedCourses().value(ContentsTable::GetContentsTypeString(contentsType));
    // A course without an entry yields an undefined value, which is not an object, and so gets the
    // defaults.
    if (!isForOneCourse() || !stored.isObject())
        return SetDefaultInfo(contentsType);
    // Every listed member is overwritten. One that is missing from the entry becomes zero or
    // false; it does not take its value from SetDefaultInfo.
    forEachMember(ReadyLearningInfo::Instance(),
                  [&]<class T>(const char* name, T& member) { member = fromJson<T>(stored[name]); });
}

void StudySettingsStore::Save(ContentsType contentsType) {
    if (!isForOneCourse())
        return;
    QJsonObject settings;
    forEachMember(ReadyLearningInfo::Instance(),
                  [&](const char* name, auto member) { settings[name] = toJson(member); });
    // The whole object is read again and written back with one entry replaced; writing only this
    // course would drop the others.
    QJsonObject courses = storedCourses();
    courses[ContentsTable::GetContentsTypeString(contentsType)] = settings;
    UtilPlayerPrefs::SetStringWithAccount(Stored,
                                          QString::fromUtf8(QJsonDocument(courses).toJson(QJsonDocument::Compact)));
}

void StudySettingsStore::SetDefaultInfo(ContentsType contentsType) {
    StudySettings& settings = ReadyLearningInfo::Instance();
    const auto* popup = Popup_LibrarySettings::Instance();
    // Used when the study is not for the current course: a library popup with 5 cards gives the
    // range 1 to 5, and no popup gives 1 to 1.
    const int listLength = popup ? int(popup->CardInfoList.size()) : 1;
    // Either check is enough. When both fail, speaking is off for the friend room too.
    const bool speaks = LessonStart::canRecognizeSpeech() ||
                        RemoteConfigManager::Instance().GetBoolValue(RemoteConfigManager::KeyType::SAVE_SPEAKING_DATA);
    // The right side is built before the assignment, so FriendRoomStudyProgressType carries its
    // old value over the reset. Members not named here, such as the four levels, return to their
    // initial values.
    settings = {
        .StartIndex = 1,
        .EndIndex = isForOneCourse() ? UserCardProcessor::GetObtainCardCount(contentsType, CardAttributeFlag::Study)
                                     : listLength,
        .IsWord = true,
        .IsSentence = true,
        .IsListening = true,
        .IsSpeaking = speaks,
        .IsFriendRoomVoca = true,
        .IsFriendRoomSpeaking = speaks,
        .FriendRoomStudyProgressType = settings.FriendRoomStudyProgressType,
        .PlayType = PlayerType::repeat_on,
    };
}

// Prints the shared settings in memory, not the stored ones, so changes not yet saved appear too.
// An unset LastReviewRoomStudyProgressType prints as an empty text.
QString StudySettingsStore::ToString() {
    const auto& s = ReadyLearningInfo::Instance();
    return format("[ReadyLearningInfo: StartIndex={0}, EndIndex={1}, IsWord={2}, IsSentence={3}, SentenceLevel={4}, "
                  "IsListening={5}, ListeningLevel={6}, IsSpeaking={7}, IsReviewRoomStudyProgressType={8}, "
                  "IsFriendRoomVoca={9}, IsFriendRoomSpeaking={10}, FriendRoomStudyProgressType={11}, "
                  "LastReviewRoomStudyProgressType={12}, PlayType={13}]",
                  s.StartIndex, s.EndIndex, s.IsWord, s.IsSentence, enumName(s.SentenceLevel), s.IsListening,
                  enumName(s.ListeningLevel), s.IsSpeaking, enumName(s.IsReviewRoomStudyProgressType()),
                  s.IsFriendRoomVoca, s.IsFriendRoomSpeaking, enumName(s.FriendRoomStudyProgressType),
                  s.LastReviewRoomStudyProgressType ? enumName(*s.LastReviewRoomStudyProgressType) : QString(),
                  PlayTypeNames.value(int(s.PlayType)));
}
