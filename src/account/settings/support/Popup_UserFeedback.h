#pragma once

#include "ui/popup/PopupBase.h"

#include <QVariantList>

/// One question of the feedback form, with its answer so far.
class RatingItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The feedback popup makes its questions")
    Q_PROPERTY(bool asksForStars READ asksForStars CONSTANT)
    Q_PROPERTY(QString titleKey READ titleKey CONSTANT)
    Q_PROPERTY(QString placeholderKey READ placeholderKey CONSTANT)
    Q_PROPERTY(int maxLength READ maxLength CONSTANT)
    Q_PROPERTY(int stars MEMBER stars NOTIFY starsChanged)
    Q_PROPERTY(QString text MEMBER text NOTIFY textChanged)
public:
    enum class RatingType { Stars, Input };

    struct Info {
        RatingType ratingType = RatingType::Stars;
        QString titleStringIndex;
        int defaultStar = 0;
        QString inputDefaultStringIndex;
        int inputMaxLength = 100;
    };

    RatingItem(const Info& info, QObject* parent) : QObject(parent), stars(info.defaultStar), m_info(info) {}

    bool asksForStars() const { return m_info.ratingType == RatingType::Stars; }
    QString titleKey() const { return m_info.titleStringIndex; }
    QString placeholderKey() const { return m_info.inputDefaultStringIndex; }
    int maxLength() const { return m_info.inputMaxLength; }

    int stars = 0;
    QString text;

signals:
    void starsChanged();
    void textChanged();

private:
    Info m_info;
};

/// A short rating form. Its answers go to the server and to analytics when it closes.
class Popup_UserFeedback : public PopupBaseImpl, public SingletonPopupBase<Popup_UserFeedback> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString titleKey MEMBER m_titleKey NOTIFY filled)
    Q_PROPERTY(QString descriptionKey MEMBER m_descriptionKey NOTIFY filled)
    Q_PROPERTY(QVariantList questions MEMBER m_questions NOTIFY filled)
    Q_PROPERTY(bool touched MEMBER m_isTouched NOTIFY touchedChanged)
public:
    enum class FeedBackType { Course };
    Q_ENUM(FeedBackType)

    static void Create(FeedBackType type, const QString& titleStringIndex, const QString& descStringIndex,
                       const QList<RatingItem::Info>& ratingInfos);
    /// Asks about the current course: once for each course, and at most once a day.
    static void CreateCourseUserFeedback();

    Q_INVOKABLE void OnSubmit();

signals:
    void filled();
    void touchedChanged();

private:
    void Init(const QList<RatingItem::Info>& ratingInfos);
    void OnTouched();
    void OnDestroy() override;
    void sendAnswers() const;
    void log(const QString& eventPattern) const;
    QString typeName() const;

    FeedBackType m_Type = FeedBackType::Course;
    QString m_titleKey;
    QString m_descriptionKey;
    QVariantList m_questions;
    // The record numbers the questions of each kind from the last to the first.
    QList<RatingItem*> m_StarsRatingItems;
    QList<RatingItem*> m_InputRatingItems;
    bool m_isTouched = false;
    bool m_IsSend = false;
};
