/*
 * Holds the card player's settings and saves part of them. The values in OptionInfo are written as
 * JSON for the learner and current course whenever one is toggled, and Init reads them back, so a
 * change of list during a session loses no toggle. Repeat, shuffle, interval and bookmark live in
 * this object only. The player listens to showChanged to update its texts and to bookmarkChosen to
 * swap its list.
 */
#include "collection/player/MyCardPlayerOptionControl.h"

#include "engine/UtilPlayerPrefs.h"
#include "model/MyAccount.h"
#include "model/ReadyLearningInfo.h"
#include "protocol/Common.h"
#include "tables/UtilContents.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

using Member = bool CardPlayerOptionInfo::*;

// Reading and writing both walk this table, so a new flag must be added here to be kept. The names
// are the saved keys: a renamed one no longer matches and falls back to the default.
const std::array<std::pair<const char*, Member>, 6> Flags{{
    {"IsNative", &CardPlayerOptionInfo::IsNative},
    {"IsInterpretation", &CardPlayerOptionInfo::IsInterpretation},
    {"IsPinyin", &CardPlayerOptionInfo::IsPinyin},
    {"IsSentenceSound", &CardPlayerOptionInfo::IsSentenceSound},
    {"IsVocaSound", &CardPlayerOptionInfo::IsVocaSound},
    {"IsRecordedSound", &CardPlayerOptionInfo::IsRecordedSound},
}};

} // namespace

// The two sounds are opposites: a course of words alone gets sentences off and words on. The other
// members keep the defaults of the struct.
CardPlayerOptionInfo CardPlayerOptionInfo::forCourse(bool isOnlyVoca) {
    return {.IsSentenceSound = !isOnlyVoca, .IsVocaSound = isOnlyVoca};
}

/// What cannot be read is the course's default.
CardPlayerOptionInfo CardPlayerOptionInfo::fromJson(const QString& text, bool isOnlyVoca) {
    CardPlayerOptionInfo info = forCourse(isOnlyVoca);
    // Empty or broken text gives an empty object, so each lookup below falls back to the value
    // already in info. A value of the wrong type does too.
    const QJsonObject json = QJsonDocument::fromJson(text.toUtf8()).object();
    info.CurrentCardIndex = json.value("CurrentCardIndex").toInt(info.CurrentCardIndex);
    for (const auto& [name, member] : Flags)
        info.*member = json.value(QLatin1String(name)).toBool(info.*member);
    return info;
}

QString CardPlayerOptionInfo::toJson() const {
    QJsonObject json{{"CurrentCardIndex", CurrentCardIndex}};
    for (const auto& [name, member] : Flags)
        json.insert(QLatin1String(name), this->*member);
    return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact));
}

MyCardPlayerOptionControl::MyCardPlayerOptionControl(QObject* parent) : QObject(parent) {}

void MyCardPlayerOptionControl::Init(const QList<BasicCardInfoPtr>& cardList) {
    ReadyLearningInfo::Instance().LearningContentsType = ReadyLearningInfo::LearningType::All;
    m_range.Init(cardList);
    m_range.SetSliderValue();
    // A list that holds cards of a course that answers with words lets their words be heard whatever the current
    // course.
    m_canPlayVoca = MyAccount::IsVoca() || std::ranges::any_of(cardList, [](const BasicCardInfoPtr& card) {
                        return UtilContents::IsVoca(card->contentsType);
                    });
    LoadOption();
    emit changed();
    emit showChanged();
}

/// The word sound stays as the learner left it while a list without words plays, so that it is back for the next list
/// with words.
void MyCardPlayerOptionControl::LoadOption() {
    const ContentsType course = MyAccount::CurrentContentsType();
    OptionInfo = CardPlayerOptionInfo::fromJson(
        UtilPlayerPrefs::GetStringWithAccount(UtilPlayerPrefs::Type::CardPlayerOption, course),
        UtilContents::IsOnlyVoca(course));
}

void MyCardPlayerOptionControl::SaveOption() const {
    UtilPlayerPrefs::SetStringWithAccount(UtilPlayerPrefs::Type::CardPlayerOption, MyAccount::CurrentContentsType(),
                                          OptionInfo.toJson());
}

void MyCardPlayerOptionControl::changeOption(bool CardPlayerOptionInfo::* member, bool value) {
    OptionInfo.*member = value;
    SaveOption();
    emit changed();
}

void MyCardPlayerOptionControl::OnToggleShowSentence(bool value) {
    changeOption(&CardPlayerOptionInfo::IsNative, value);
    emit showChanged();
}

void MyCardPlayerOptionControl::OnToggleShowInterpretation(bool value) {
    changeOption(&CardPlayerOptionInfo::IsInterpretation, value);
    emit showChanged();
}

void MyCardPlayerOptionControl::OnToggleSoundSentence(bool value) {
    changeOption(&CardPlayerOptionInfo::IsSentenceSound, value);
}

void MyCardPlayerOptionControl::OnToggleSoundVoca(bool value) {
    // Ignored without words in the list, so the saved choice isn't overwritten.
    if (m_canPlayVoca)
        changeOption(&CardPlayerOptionInfo::IsVocaSound, value);
}

void MyCardPlayerOptionControl::OnToggleSoundRecord(bool value) {
    changeOption(&CardPlayerOptionInfo::IsRecordedSound, value);
}

void MyCardPlayerOptionControl::OnToggleShuffle(bool value) {
    m_isShuffle = value;
    emit changed();
}

void MyCardPlayerOptionControl::OnToggleBookmark(bool value) {
    if (!m_isBookmarkEnabled || value == m_isBookmark)
        return;
    // Set before the signal, because the player may put it back from its handler, as when no card
    // is marked; set afterwards it would undo that.
    m_isBookmark = value;
    emit changed();
    emit bookmarkChosen(value);
}

// Sends no bookmarkChosen, so the player can correct the toggle without being called again.
void MyCardPlayerOptionControl::setBookmark(bool value) {
    m_isBookmark = value;
    emit changed();
}

void MyCardPlayerOptionControl::setBookmarkEnabled(bool enabled) {
    m_isBookmarkEnabled = enabled;
    emit changed();
}

void MyCardPlayerOptionControl::OnClickRepeat() {
    // Three is the number of PlayType values: 0, 1, 2, then 0 again. The player reads the type
    // when it picks the next card, so a tap during playback counts from there.
    m_PlayType = PlayType((int(m_PlayType) + 1) % 3);
    emit changed();
}

void MyCardPlayerOptionControl::OnClickInterval() {
    // Starts at place 1, so taps give 3, 7, 0 and then 1 again.
    m_IntervalIndex = (m_IntervalIndex + 1) % int(IntervalValues.size());
    emit changed();
}
