#pragma once

#include "core/Callback.h"
#include "profile/Portrait.h"
#include "protocol/Common.h"

#include <QtQml/qqmlregistration.h>

class Popup_Exam;

/// The cover of the exam: what is tested, the weekly best, and the time allowed, which it works out from the paper.
class ExamStartUI : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The exam has one")
    Q_PROPERTY(bool shown READ isShown NOTIFY changed)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY changed)
    Q_PROPERTY(QString subtitle MEMBER m_subtitle NOTIFY changed)
    Q_PROPERTY(QString desc MEMBER m_desc NOTIFY changed)
    Q_PROPERTY(QString course MEMBER m_course NOTIFY changed)
    Q_PROPERTY(QString range MEMBER m_range NOTIFY changed)
    Q_PROPERTY(bool weeklyShown MEMBER m_isWeeklyShown NOTIFY changed)
    Q_PROPERTY(QString weeklyScore MEMBER m_weeklyScore NOTIFY changed)
    Q_PROPERTY(QString appType MEMBER m_appType NOTIFY changed)
    Q_PROPERTY(QString warning MEMBER m_warning NOTIFY changed)
    Q_PROPERTY(bool closeShown MEMBER m_isCloseShown NOTIFY changed)
public:
    static constexpr int m_SecondPerCard = 6;
    static constexpr int m_SecondPerCard_Type2 = 10;
    static constexpr int m_DefaultDuration = 60;

    explicit ExamStartUI(Popup_Exam& exam);

    void Init(ContentsType contentsType, int cardIndexMin, int cardIndexMax, int weeklyScore);
    /// Shown by every preparation and hidden as the run starts; the back key closes the exam meanwhile.
    void setShown(bool isShown);
    bool isShown() const { return m_isShown; }
    int duration() const { return m_Duration; }

    Q_INVOKABLE void OnClickStart();
    Q_INVOKABLE void OnClickClose();

    /// The extra seconds of a listening question, by the course's level.
    static int extraListeningSeconds(StreetType street, bool isQuizQuest);

signals:
    void changed();

private:
    Popup_Exam& m_exam;
    Callback<> m_close;
    bool m_isShown = false;
    int m_Duration = m_DefaultDuration;
    QString m_title;
    QString m_subtitle;
    QString m_desc;
    QString m_course;
    QString m_range;
    bool m_isWeeklyShown = false;
    QString m_weeklyScore;
    QString m_appType;
    QString m_warning;
    bool m_isCloseShown = true;
};

/// The head of the paper: the test, the course, the range, and the learner, typed in as the run starts; then the
/// stamps, the second of which tells the learner's standing.
class ExamTopUI : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The exam has one")
    Q_PROPERTY(QString examTitle MEMBER m_examTitle NOTIFY changed)
    Q_PROPERTY(QString course MEMBER m_course NOTIFY changed)
    Q_PROPERTY(QString date MEMBER m_date NOTIFY changed)
    Q_PROPERTY(QString name MEMBER m_name NOTIFY changed)
    Q_PROPERTY(QString level MEMBER m_level NOTIFY changed)
    Q_PROPERTY(QString studyGroup MEMBER m_studyGroup NOTIFY changed)
    Q_PROPERTY(int infoRun MEMBER m_infoRun NOTIFY changed)
    Q_PROPERTY(bool stampShown MEMBER m_isStampShown NOTIFY changed)
    Q_PROPERTY(bool topStampShown MEMBER m_isTopStampShown NOTIFY changed)
    Q_PROPERTY(int stampRun MEMBER m_stampRun NOTIFY changed)
    Q_PROPERTY(QString topPercent MEMBER m_topPercent NOTIFY changed)
    Q_PROPERTY(Portrait* portrait READ portrait CONSTANT)
public:
    ExamTopUI();

    void Init(ContentsType contentsType, int cardIndexMin, int cardIndexMax);
    void ShowInfo();
    void ShowStamp(float topPercent);
    Portrait* portrait() { return &m_portrait; }

signals:
    void changed();

private:
    Portrait m_portrait;
    QString m_examTitle;
    QString m_course;
    QString m_date;
    QString m_name;
    QString m_level;
    QString m_studyGroup;
    int m_infoRun = 0;
    bool m_isStampShown = false;
    bool m_isTopStampShown = false;
    int m_stampRun = 0;
    QString m_topPercent;
};
