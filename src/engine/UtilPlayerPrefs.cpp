/*
 * Stores settings under keys built from the setting's enum name, preceded by the learner's id and
 * a course where the value belongs to them. The key builders give no key while nobody is signed
 * in, and the shared read, write and erase helpers then leave the stores alone. Device-wide
 * strings pass through a check that sends credentials to a store of their own. The language
 * choices and the learner's list of hidden notices are built on these accessors.
 */
#include "engine/UtilPlayerPrefs.h"

#include "core/AppConfig.h"
#include "core/ObjectIdUtil.h"
#include "core/WallClock.h"
#include "engine/CredentialStore.h"
#include "engine/Device.h"
#include "engine/Preferences.h"
#include "protocol/Enum.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace UtilPlayerPrefs {
namespace {

/// None for a learner's setting while nobody is signed in.
using Key = std::optional<QString>;

QString globalKey(Type type) {
    return enumName(type);
}

// The id is asked for on each call, so a setting follows whoever is signed in at that moment and
// no key may be kept across a change of learner.
Key accountKey(Type type) {
    const QByteArray userId = PreferenceScope::get().userId();
    return userId.isEmpty() ? Key() : Key(ObjectIdUtil::ToString(userId) + '_' + globalKey(type));
}

Key courseKey(Type type, Course course) {
    const Key key = accountKey(type);
    return key ? Key(PreferenceScope::get().contentsTypeString(course.number) + '_' + *key) : Key();
}

// Number 0 is the default Course and selects the learner's own value. The int accessors choose
// through here, while the string accessors that take a course go straight to courseKey.
Key accountOrCourseKey(Type type, Course course) {
    return course.number == 0 ? accountKey(type) : courseKey(type, course);
}

template <class Setter, class Value>
void write(Setter set, const Key& key, const Value& value, bool save) {
    // This returns before the save as well, so a call without a key does not flush earlier unsaved
    // changes either.
    if (!key)
        return;
    set(*key, value);
    if (save)
        Preferences::Save();
}

QString readString(const Key& key) {
    return key ? Preferences::GetString(*key) : QString();
}

void erase(const Key& key) {
    if (key)
        Preferences::DeleteKey(*key);
}

// GetString, SetString and DeleteKey must all ask this, or a credential written to one store would
// be looked for in the other.
bool isCredential(Type type) {
    return type == Type::AccountID || type == Type::Password;
}

// Chinese is told apart by script, not by country. German and Portuguese each map to one variant,
// so a phone set to the Portuguese of Portugal gives Portuguese_BR too. Other languages are
// matched by Qt's English name, and one without a match leaves the result empty, which both
// callers turn into English.
std::optional<LanguageType> deviceLanguage() {
    const QLocale locale = Device::Instance().systemLocale();
    switch (locale.language()) {
    case QLocale::Chinese:
        return locale.script() == QLocale::TraditionalHanScript ? LanguageType::Chinese_TW : LanguageType::Chinese;
    case QLocale::German: return LanguageType::German_DE;
    case QLocale::Portuguese: return LanguageType::Portuguese_BR;
    default: return Language::fromName(QLocale::languageToString(locale.language()));
    }
}

/// In place of a stored name that is no language, only a few of the device's languages are taken.
LanguageType fallbackUILanguage(bool replacesUnknownName) {
    using enum LanguageType;
    const LanguageType device = deviceLanguage().value_or(English);
    const bool isAlwaysTaken = QList{Chinese, Chinese_TW, German_DE, Portuguese_BR}.contains(device);
    // With nothing stored, the device's language is taken whatever it is. With an unknown name
    // stored, a German device still gives German_DE, but a Korean one gives English.
    return isAlwaysTaken || !replacesUnknownName ? device : English;
}

// Text that is missing or is no JSON object parses to an empty object, which means that no notice
// is hidden.
QJsonObject hiddenNotices() {
    return QJsonDocument::fromJson(GetStringWithAccount(Type::DontShowNotices).toUtf8()).object();
}

} // namespace

int GetInt(Type type, int defaultValue) {
    return Preferences::GetInt(globalKey(type), defaultValue);
}

void SetInt(Type type, int value, bool save) {
    write(Preferences::SetInt, globalKey(type), value, save);
}

float GetFloat(Type type, float defaultValue) {
    return Preferences::GetFloat(globalKey(type), defaultValue);
}

void SetFloat(Type type, float value, bool save) {
    write(Preferences::SetFloat, globalKey(type), value, save);
}

QString GetString(Type type) {
    return isCredential(type) ? CredentialStore::get(globalKey(type)) : Preferences::GetString(globalKey(type));
}

void SetString(Type type, const QString& value, bool save) {
    write(isCredential(type) ? CredentialStore::set : Preferences::SetString, globalKey(type), value, save);
}

void DeleteKey(Type type) {
    if (isCredential(type))
        CredentialStore::remove(globalKey(type));
    else
        Preferences::DeleteKey(globalKey(type));
}

void TakeOverPhoneWideSettings() {
    // The keys under which earlier versions kept them.
    constexpr std::pair<QStringView, Type> phoneWide[] = {
        {u"OnLearningTimeReminder", Type::OnLearningTimeReminder},
        {u"LearningTime", Type::LearningTime},
        {u"Guide_Course_InProgress", Type::CourseInProgressGuide},
        {u"NewChallengeFriendsGuide", Type::ChallengeFriendsHint},
        {u"BT_Shadowing", Type::ShadowingSeen},
        {u"7DaysClose", Type::DailyPlanClosed},
        {u"PlayedExam", Type::PlayedExam},
    };
    // The key is checked for each entry: with nobody signed in there is none, so the old entries
    // stay where they are for whoever signs in first.
    for (const auto& [old, type] : phoneWide)
        if (const Key own = accountKey(type))
            Preferences::MoveKey(old.toString(), *own);
}

int GetIntWithAccount(Type type, Course contentsType, int defaultValue) {
    const Key key = accountOrCourseKey(type, contentsType);
    return key ? Preferences::GetInt(*key, defaultValue) : 0;
}

void SetIntWithAccount(Type type, Course contentsType, int value, bool save) {
    write(Preferences::SetInt, accountOrCourseKey(type, contentsType), value, save);
}

// While nobody is signed in this gives the caller's default, unlike GetIntWithAccount: a default
// of 5 comes back as 5 here and as 0 there.
float GetFloatWithAccount(Type type, float defaultValue) {
    const Key key = accountKey(type);
    return key ? Preferences::GetFloat(*key, defaultValue) : defaultValue;
}

void SetFloatWithAccount(Type type, float value, bool save) {
    write(Preferences::SetFloat, accountKey(type), value, save);
}

QString GetStringWithAccount(Type type) {
    return readString(accountKey(type));
}

void SetStringWithAccount(Type type, const QString& value, bool save) {
    write(Preferences::SetString, accountKey(type), value, save);
}

void DeleteKeyWithAccount(Type type) {
    erase(accountKey(type));
}

QString GetStringWithAccount(Type type, Course contentsType) {
    return readString(courseKey(type, contentsType));
}

void SetStringWithAccount(Type type, Course contentsType, const QString& value, bool save) {
    write(Preferences::SetString, courseKey(type, contentsType), value, save);
}

void DeleteKeyWithAccount(Type type, Course contentsType) {
    erase(courseKey(type, contentsType));
}

// The result is written back on every call, so a choice once made from the device stays when the
// device's language changes later. An unknown stored name is overwritten in the same way.
LanguageType GetUILanguageType() {
    const QString stored = GetString(Type::UILanguage);
    const auto language = Language::fromName(stored).value_or(fallbackUILanguage(!stored.isEmpty()));
    SetUILanguageType(language);
    return language;
}

void SetUILanguageType(LanguageType languageType) {
    SetString(Type::UILanguage, Language::name(languageType));
}

LanguageType GetContentLanguageType() {
    const AppConfig& config = AppConfig::Instance();
    // A course is never explained in the language that it teaches.
    const auto forKoreans = AppConfig::isKoreanEdition() ? LanguageType::English : LanguageType::Korean;
    // The device's language goes first, then the country, then the language that the app teaches.
    // A device whose language has no match counts as English and so moves on to the country.
    const LanguageType device = deviceLanguage().value_or(LanguageType::English);
    if (device == LanguageType::Korean)
        return forKoreans;
    if (device != LanguageType::English)
        return device;
    if (config.CountryType == CountryType::Japan)
        return LanguageType::Japanese;
    if (config.CountryType == CountryType::Korea)
        return forKoreans;
    // Reached with an English device outside Japan and Korea. An app that teaches English cannot
    // explain itself in English, so it takes Korean.
    return config.AppType == LanguageType::English ? LanguageType::Korean : LanguageType::English;
}

// The whole object is read, changed in one entry and written back, so the other notices keep their
// dates. With nobody signed in the write is dropped and the notice stays visible.
void UpdateNotices(const QString& noticeIndex, int addDay) {
    QJsonObject notices = hiddenNotices();
    // The entry is the first day on which the notice shows again. Called on the 10th with addDay
    // 7, it holds the 17th at midnight UTC, and isNoticeHidden is true up to the end of the 16th;
    // with addDay 0 nothing is hidden.
    notices[noticeIndex] = WallClock::utcNow().date().addDays(addDay).startOfDay(Qt::UTC).toString(Qt::ISODate);
    SetStringWithAccount(Type::DontShowNotices, QJsonDocument(notices).toJson(QJsonDocument::Compact));
}

void UpdateNotices(qint64 noticeIndex, int addDay) {
    UpdateNotices(QString::number(noticeIndex), addDay);
}

bool isNoticeHidden(const QString& noticeIndex) {
    // A notice without an entry gives an empty string here, hence an invalid time, and counts as
    // not hidden.
    const auto until = QDateTime::fromString(hiddenNotices().value(noticeIndex).toString(), Qt::ISODate);
    return until.isValid() && WallClock::utcNow().date() < until.date();
}

bool isNoticeHidden(qint64 noticeIndex) {
    // Must turn the number into text just as UpdateNotices does, since that text is the entry's
    // name in the object.
    return isNoticeHidden(QString::number(noticeIndex));
}

} // namespace UtilPlayerPrefs
