#pragma once

#include "ui/popup/PopupBase.h"

#include <QStringList>

/// The learning feedback survey: a rating, a free text and the tags that the learner liked and disliked.
class Popup_Survey : public PopupBaseImpl, public SingletonPopupBase<Popup_Survey> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList tagKeys READ tagKeys CONSTANT)
    Q_PROPERTY(QList<bool> likeTags READ likeTags NOTIFY tagsChanged)
    Q_PROPERTY(QList<bool> dislikeTags READ dislikeTags NOTIFY tagsChanged)
    Q_PROPERTY(int starValue READ starValue NOTIFY starValueChanged)
    Q_PROPERTY(QString feedback MEMBER m_feedback NOTIFY feedbackChanged)
public:
    static constexpr int TagCount = 6;
    static constexpr int MaxRating = 10;
    static constexpr int MAX_FEEDBACK_COUNT = 100;
    static constexpr auto TAG_FORMAT = "feedback_tag_list_{0}";

    Popup_Survey() { AllowCancelClose = true; }

    /// The key of each tag, empty where the string table lacks it: that tag is hidden but keeps its position.
    QStringList tagKeys() const { return m_tagKeys; }
    QList<bool> likeTags() const { return m_likeTags; }
    QList<bool> dislikeTags() const { return m_dislikeTags; }
    int starValue() const { return m_StarValue; }

    /// The slider was let go at this value.
    Q_INVOKABLE void OnPointerUpSlider(double value);
    Q_INVOKABLE void setTag(bool isLike, int index, bool isOn);
    Q_INVOKABLE void OnClickSubmit();

    /// The positions of the tags that are on, rising, and the same written as "[0, 3]".
    static QList<int> TagToList(const QList<bool>& tags);
    static QString TagToString(const QList<bool>& tags);
    /// The answers as they leave, members in order.
    QString answersJson() const;

signals:
    void tagsChanged();
    void starValueChanged();
    void feedbackChanged();

private:
    void InitInstance() override;

    QStringList m_tagKeys;
    QList<bool> m_likeTags;
    QList<bool> m_dislikeTags;
    int m_StarValue = MaxRating;
    QString m_feedback;
};
