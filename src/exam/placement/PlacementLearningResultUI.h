#pragma once

#include "avatar/MixAvatarController.h"
#include "engine/Routine.h"

#include <QtQml/qqmlregistration.h>

#include <array>

class Popup_PlacementLearning;

/// One row of the table of levels.
class LevelInfoItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The table of levels makes its rows")
    Q_PROPERTY(QString level MEMBER m_level CONSTANT)
    Q_PROPERTY(QString desc MEMBER m_desc CONSTANT)
    Q_PROPERTY(QString toefl MEMBER m_toefl CONSTANT)
public:
    using QObject::QObject;
    void Init(const QString& level, const QString& desc, const QString& toefl);

private:
    QString m_level;
    QString m_desc;
    QString m_toefl;
};

/// The table of the eleven levels, the highest on top, with what each means and its CEFR equivalent.
class PlacementLearningLevelInfoUI : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The result has one")
    Q_PROPERTY(bool shown MEMBER m_isShown NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
public:
    static constexpr int TopLevel = 10;

    using QObject::QObject;
    /// Builds the rows the first time it shows.
    void show();
    Q_INVOKABLE void OnClickCloseInfo();
    QVariantList rows() const;

signals:
    void changed();

private:
    QList<LevelInfoItem*> m_rows;
    bool m_isShown = false;
};

/// The end of a placement test: a short grading, then the level reached, in the classic layout with the learner's
/// avatar or, for a test group, with level bars and the learner's standing.
class PlacementLearningResultUI : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The placement test has one")
    Q_PROPERTY(bool shown MEMBER m_isShown NOTIFY changed)
    Q_PROPERTY(Type step MEMBER m_step NOTIFY changed)
    Q_PROPERTY(int stepRun MEMBER m_stepRun NOTIFY changed)
    Q_PROPERTY(bool resultShown MEMBER m_isResultShown NOTIFY changed)
    Q_PROPERTY(bool resultNewShown MEMBER m_isResultNewShown NOTIFY changed)
    Q_PROPERTY(QString grade MEMBER m_grade NOTIFY changed)
    Q_PROPERTY(QString bubble MEMBER m_bubble NOTIFY changed)
    Q_PROPERTY(QString comment MEMBER m_comment NOTIFY changed)
    Q_PROPERTY(QString topPercent MEMBER m_topPercent NOTIFY changed)
    Q_PROPERTY(qreal sliderEnd MEMBER m_sliderEnd NOTIFY changed)
    Q_PROPERTY(int marker MEMBER m_marker NOTIFY changed)
    Q_PROPERTY(QString percentComment MEMBER m_percentComment NOTIFY changed)
    Q_PROPERTY(bool bottomShown MEMBER m_isBottomShown NOTIFY changed)
    Q_PROPERTY(MixAvatarController* avatar READ avatar CONSTANT)
    Q_PROPERTY(PlacementLearningLevelInfoUI* info READ info CONSTANT)
    Q_PROPERTY(int levelBarCount READ levelBarCount CONSTANT)
    Q_PROPERTY(qreal sliderMaximum READ sliderMaximum CONSTANT)
public:
    enum class Type { Timeout, Submitted, Grading, Pass, Fail };
    Q_ENUM(Type)

    static constexpr double GradingSeconds = 3;
    /// The bubble of the classic layout has popped up.
    static constexpr double ClassicLayoutSeconds = 1.5;
    /// The slider of the newer layout has reached the learner's level.
    static constexpr double NewLayoutSeconds = 2;
    static constexpr int LevelBarCount = 10;
    static constexpr double SliderMaximum = 100;
    static constexpr std::array<float, 11> m_LevelToTopPercent{98,   89.4F, 61,   41.6F, 22.6F, 14.3F,
                                                               7.1F, 3.4F,  0.6F, 0.4F,  0};

    explicit PlacementLearningResultUI(Popup_PlacementLearning& test);

    Routine Init(Type type);
    void SetResultUI();
    void hide();
    Q_INVOKABLE void OnClickRecommendCourse();
    Q_INVOKABLE void OnClickInfo();
    Q_INVOKABLE void OnClickCloseInfo();
    void ShowBottomButton();

    /// The bar that marks a level among `bars` bars.
    static int markerOf(int level, int bars);
    MixAvatarController* avatar() { return &m_avatar; }
    static int levelBarCount() { return LevelBarCount; }
    static qreal sliderMaximum() { return SliderMaximum; }
    PlacementLearningLevelInfoUI* info() { return &m_info; }

signals:
    void changed();

private:
    void showClassic(const QString& level);
    void showNew(int level);

    Popup_PlacementLearning& m_test;
    MixAvatarController m_avatar;
    PlacementLearningLevelInfoUI m_info;
    Routine m_steps;
    bool m_IsWaitForResult = false;
    bool m_isShown = false;
    Type m_step = Type::Grading;
    int m_stepRun = 0;
    bool m_isResultShown = false;
    bool m_isResultNewShown = false;
    QString m_grade;
    QString m_bubble;
    QString m_comment;
    QString m_topPercent;
    qreal m_sliderEnd = 0;
    int m_marker = 0;
    QString m_percentComment;
    bool m_isBottomShown = false;
};
