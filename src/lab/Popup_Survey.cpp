/*
 * Gathers one learner's answers and, on submit, sends them twice: as one JSON text to the server
 * and as separate parameters of an analytics event. InitInstance must run before a tag is set,
 * because it sizes the two tag lists against which setTag checks its index. A tag is known by its
 * position from 0, both in those lists and in what is sent.
 */
#include "lab/Popup_Survey.h"

#include "core/Format.h"
#include "model/MyAccount.h"
#include "model/UserCardProcessor.h"
#include "operations/User.h"
#include "protocol/User.h"
#include "services/analytics/AnalyticsManager.h"
#include "tables/StringTable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

namespace {

// QJsonDocument holds only an array or an object, so the value is wrapped in an array and the
// brackets are cut off again: 7 becomes [7], then 7. Text comes out quoted and escaped.
QString jsonOf(const QJsonValue& value) {
    return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact)).sliced(1).chopped(1);
}

QString member(const QString& name, const QJsonValue& value) {
    return jsonOf(name) + ':' + jsonOf(value);
}

QJsonArray arrayOf(const QList<int>& positions) {
    QJsonArray array;
    for (const int position : positions)
        array.append(position);
    return array;
}

int studiedCardCount() {
    return UserCardProcessor::GetObtainCardCount(MyAccount::CurrentContentsType(), CardAttributeFlag::Study);
}

} // namespace

void Popup_Survey::InitInstance() {
    for (int index = 0; index < TagCount; ++index) {
        // Keys count from 01 while positions count from 0, so index 0 looks for
        // feedback_tag_list_01.
        const QString key = format(TAG_FORMAT, QString::number(index + 1).rightJustified(2, '0'));
        m_tagKeys.append(StringTable::IsExist(key) ? key : QString());
    }
    m_likeTags.fill(false, TagCount);
    m_dislikeTags.fill(false, TagCount);
}

void Popup_Survey::OnPointerUpSlider(double value) {
    // The cast cuts the fraction and does not round: 7.9 is kept as 7.
    m_StarValue = static_cast<int>(value);
    emit starValueChanged();
}

void Popup_Survey::setTag(bool isLike, int index, bool isOn) {
    QList<bool>& tags = isLike ? m_likeTags : m_dislikeTags;
    // The range test has to come first, as it guards the look-up in m_tagKeys. A hidden tag, whose
    // key is empty, can't be turned on.
    if (index < 0 || index >= tags.size() || m_tagKeys[index].isEmpty())
        return;
    tags[index] = isOn;
    emit tagsChanged();
}

QList<int> Popup_Survey::TagToList(const QList<bool>& tags) {
    QList<int> positions;
    for (int index = 0; index < tags.size(); ++index)
        if (tags[index])
            positions.append(index);
    return positions;
}

QString Popup_Survey::TagToString(const QList<bool>& tags) {
    QStringList positions;
    for (const int position : TagToList(tags))
        positions.append(QString::number(position));
    return '[' + positions.join(", ") + ']';
}

// Joined by hand because a QJsonObject would sort its members by name and lose this order.
QString Popup_Survey::answersJson() const {
    return '{' +
           QStringList{member("starRating", m_StarValue), member("feedback", m_feedback),
                       member("likeTag", arrayOf(TagToList(m_likeTags))),
                       member("dislikeTag", arrayOf(TagToList(m_dislikeTags))),
                       member("completeType", studiedCardCount())}
               .join(',') +
           '}';
}

void Popup_Survey::OnClickSubmit() {
    if (isClosing())
        return;
    Packet::User::UserDataCollectionNtf(ThPacket::User::UserDataCollectionName::LearningFeedback, answersJson());
    auto& analytics = AnalyticsManager::Instance();
    analytics.SetLogEventParameter("starRating", QString::number(m_StarValue));
    analytics.SetLogEventParameter("feedback", m_feedback);
    analytics.SetLogEventParameter("likeTag", TagToString(m_likeTags));
    analytics.SetLogEventParameter("dislikeTag", TagToString(m_dislikeTags));
    analytics.SetLogEventParameter("completeType", QString::number(studiedCardCount()));
    analytics.LogEvent("take_a_survey", true, true, true, true);
    close();
}
