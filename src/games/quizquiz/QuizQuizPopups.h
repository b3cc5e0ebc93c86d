#pragma once

#include "games/quizquiz/QuizQuizInfo.h"
#include "profile/Portrait.h"
#include "ui/popup/PopupBase.h"

#include <QVariantList>

/// The answer kinds of the matched quiz, each with its notice.
class Popup_Zentor_Mode : public PopupBaseImpl, public SingletonPopupBase<Popup_Zentor_Mode> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int selected MEMBER m_selected NOTIFY changed)
    Q_PROPERTY(bool typingShown READ typingShown CONSTANT)
public:
    /// The Korean edition offers no typing: it shows unscrambling instead.
    void Init(QuizInputType inputType);
    Q_INVOKABLE void OnToggleType(int index);

    static bool typingShown();

signals:
    void changed();

private:
    void InitInstance() override { top()->Init(true, false, true); }

    int m_selected = 0;
};

/// Somebody who beat the learner this week, to play again.
class ZentorRematchRow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString nickname MEMBER m_nickname CONSTANT)
    Q_PROPERTY(QString tier MEMBER m_tier CONSTANT)
    Q_PROPERTY(int grade MEMBER m_grade CONSTANT)
    Q_PROPERTY(int weeklyScore MEMBER m_weeklyScore CONSTANT)
    Q_PROPERTY(Portrait* portrait READ portrait CONSTANT)
public:
    ZentorRematchRow(const MemberItemPtr& member, int weeklyScore, QObject* parent);

    Q_INVOKABLE void OnClickRematch();
    Portrait* portrait() { return &m_portrait; }

private:
    Portrait m_portrait{this};
    MemberItemPtr m_member;
    QString m_nickname;
    QString m_tier;
    int m_grade = 0;
    int m_weeklyScore = 0;
};

/// Those who beat the learner this week.
class Popup_Zentor_RematchList : public PopupBaseImpl, public SingletonPopupBase<Popup_Zentor_RematchList> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList rows MEMBER m_rows NOTIFY changed)
public:
    void Init(const std::shared_ptr<ThPacket::Quiz::QuizQuizRematchListAck>& ack);

signals:
    void changed();

private:
    void InitInstance() override { top()->Init(true, false, true); }

    std::shared_ptr<ThPacket::Quiz::QuizQuizRematchListAck> m_Ack;
    QVariantList m_rows;
};

/// Every tier of the contest with its score range.
class Popup_Zentor_TierList : public PopupBaseImpl, public SingletonPopupBase<Popup_Zentor_TierList> {
    Q_OBJECT
    QML_ELEMENT
    /// Each: grade, name and range.
    Q_PROPERTY(QVariantList rows READ rows CONSTANT)
public:
    static QVariantList rows();
    /// "min ~ max", or "min ~" and a tab for the top tier.
    static QString range(int minScore, int maxScore);

private:
    void InitInstance() override { top()->Init(true, false, true); }
};
