#pragma once

#include "avatar/creation/AvatarChoices.h"
#include "engine/Routine.h"
#include "tables/CourseInfo.h"
#include "tutorial/onboarding/TutorialSurveyManager.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class Popup_InitialUX;

/// One of the onboarding popup's panels, shown one at a time.
class OnboardingPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The onboarding popup owns its panels")
    Q_PROPERTY(bool shown MEMBER m_isShown NOTIFY shownChanged)
public:
    explicit OnboardingPanel(Popup_InitialUX* popup);

    bool isShown() const { return m_isShown; }
    void setShown(bool shown);
    /// Shows the panel; most panels do nothing more.
    virtual void Init() { setShown(true); }

signals:
    void shownChanged();

protected:
    Popup_InitialUX& popup() const { return *m_popup; }

private:
    Popup_InitialUX* m_popup;
    bool m_isShown = false;
};

/// Sentences, words or the challenge: the kind of course to start with.
class InitialTutorialTypeSelect : public OnboardingPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The onboarding popup owns its panels")
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)
public:
    using OnboardingPanel::OnboardingPanel;

    Q_INVOKABLE void OnToggleType(int index, bool value);
    int selectedIndex() const;

signals:
    void selectionChanged();

private:
    bool m_allowsNone = true;
};

/// The kind of the course that the learner is on now.
class InitialTutorialTypeSelected : public OnboardingPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The onboarding popup owns its panels")
    Q_PROPERTY(int kind MEMBER m_kind NOTIFY shownChanged)
public:
    using OnboardingPanel::OnboardingPanel;
    void Init() override;

private:
    int m_kind = 0;
};

/// The quiz game's introduction, which marks the game as played.
class InitialTutorialQuizQuiz : public OnboardingPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The onboarding popup owns its panels")
public:
    using OnboardingPanel::OnboardingPanel;
    void Init() override;
};

/// One interest to tick.
class InterestItemControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The interest panel makes its items")
    Q_PROPERTY(QString label MEMBER m_label NOTIFY changed)
    Q_PROPERTY(QString emoji MEMBER m_emoji NOTIFY changed)
    Q_PROPERTY(QString imageUrl MEMBER m_imageUrl NOTIFY changed)
    Q_PROPERTY(bool hasEvent MEMBER m_hasEvent NOTIFY changed)
    Q_PROPERTY(bool on MEMBER m_isOn NOTIFY changed)
    Q_PROPERTY(bool shown MEMBER m_isShown NOTIFY changed)
public:
    using QObject::QObject;

    void Init(const InterestInfo& interest, class InitialTutorialCourseInterest* root);
    void setShown(bool shown);
    void setOn(bool on);
    Q_INVOKABLE void OnToggleInterest(bool value);
    Q_INVOKABLE void OnClickEvent();

signals:
    void changed();

private:
    class InitialTutorialCourseInterest* m_root = nullptr;
    QString m_name;
    QString m_label;
    QString m_emoji;
    QString m_imageUrl;
    QString m_eventImageUrl;
    bool m_hasEvent = false;
    bool m_isOn = false;
    bool m_isShown = false;
};

/// The interests that the survey offers after its answers, one to pick.
class InitialTutorialCourseInterest : public OnboardingPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The onboarding popup owns its panels")
    Q_PROPERTY(QVariantList items READ itemList NOTIFY itemsChanged)
public:
    using OnboardingPanel::OnboardingPanel;
    void Init() override;
    void SetInterest(const QString& name);
    QList<InterestItemControl*> items() const { return m_Itmes; }
    QVariantList itemList() const;

signals:
    void itemsChanged();

private:
    QList<InterestItemControl*> m_Itmes;
    QString m_selectedInterest;
};

/// Up to three categories to tick, taken from the courses of the chosen kind that the learner has not begun.
class InitialTutorialCategoriesSelect : public OnboardingPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The onboarding popup owns its panels")
    Q_PROPERTY(QVariantList toggles READ toggles NOTIFY togglesChanged)
public:
    static constexpr int ToggleCount = 6;

    using OnboardingPanel::OnboardingPanel;
    void Init() override;
    /// The list of courses has come: which to offer, and their categories.
    void offer(const QList<ServiceContentsInfoPtr>& courses);
    Q_INVOKABLE void OnToggleCategory(int index, bool value);
    void RefreshInterestingCourse();
    static int GetCorrectInterestingCount(const CourseInfo& info);
    /// For each toggle: its `key`, whether it is `on` and whether it is `shown`.
    QVariantList toggles() const;

signals:
    void togglesChanged();

private:
    struct Toggle {
        QString key;
        bool on = false;
        bool shown = false;
    };

    std::array<Toggle, ToggleCount> m_toggles;
    QList<int> m_SelectedToggles;
    QList<CourseInfoPtr> m_SeletableCourses;
};

/// One course of a list to choose from.
class InitialTutorialSelectCourseItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The course panel makes its rows")
    Q_PROPERTY(QString name MEMBER m_name CONSTANT)
    Q_PROPERTY(QString numUser MEMBER m_numUser CONSTANT)
    Q_PROPERTY(QString description MEMBER m_description CONSTANT)
    Q_PROPERTY(QString info MEMBER m_info CONSTANT)
    Q_PROPERTY(QString sentences MEMBER m_sentences CONSTANT)
    Q_PROPERTY(QString thumbnailUrl MEMBER m_thumbnailUrl CONSTANT)
    Q_PROPERTY(QString difficulty MEMBER m_difficulty CONSTANT)
    Q_PROPERTY(int level MEMBER m_level CONSTANT)
    Q_PROPERTY(bool recommended MEMBER m_isRecommended CONSTANT)
    Q_PROPERTY(bool isNew MEMBER m_isNew CONSTANT)
    Q_PROPERTY(bool isHot MEMBER m_isHot CONSTANT)
    Q_PROPERTY(bool hasEvent MEMBER m_hasEvent CONSTANT)
    Q_PROPERTY(bool hasDetail MEMBER m_hasDetailButton CONSTANT)
    Q_PROPERTY(bool selected MEMBER m_isSelected NOTIFY changed)
    Q_PROPERTY(bool detailOpen MEMBER m_isDetailOpen NOTIFY changed)
public:
    using QObject::QObject;

    void Init(const RecommendContentsInfo& info, int user, bool initialOn, bool isDetail, bool isHot, bool isNew,
              int index);
    Q_INVOKABLE void OnClickCourseItem();
    Q_INVOKABLE void OnToggleDetail(bool value);
    Q_INVOKABLE void OnClickEvent();
    void setSelected(bool selected);
    ContentsType contentsType() const { return m_course.contentsType; }

signals:
    void changed();
    /// The row was chosen: the others of its list turn off.
    void chosen();
    /// The first row closed its details: the list goes back to its top.
    void scrolledToTop();

private:
    RecommendContentsInfo m_course;
    int m_index = 0;
    QString m_name;
    QString m_numUser;
    QString m_description;
    QString m_info;
    QString m_sentences;
    QString m_thumbnailUrl;
    QString m_difficulty;
    int m_level = 0;
    bool m_isRecommended = false;
    bool m_isNew = false;
    bool m_isHot = false;
    bool m_hasEvent = false;
    bool m_hasDetailButton = false;
    bool m_isSelected = false;
    bool m_isDetailOpen = false;
    bool m_isChallenge = false;
    bool m_hasDetailText = false;
};

/// One course already chosen, or two to choose from: the course of the learner's level and that of their interests.
class InitialTutorialSelectSlotAnimCourse : public OnboardingPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The onboarding popup owns its panels")
    Q_PROPERTY(bool twoCourses MEMBER m_isTwo NOTIFY coursesChanged)
    Q_PROPERTY(QString levelCourse READ levelCourseName NOTIFY coursesChanged)
    Q_PROPERTY(QString levelThumbnail READ levelThumbnail NOTIFY coursesChanged)
    Q_PROPERTY(QString interestCourse READ interestCourseName NOTIFY coursesChanged)
    Q_PROPERTY(QString interestThumbnail READ interestThumbnail NOTIFY coursesChanged)
    Q_PROPERTY(int chosen MEMBER m_chosen NOTIFY coursesChanged)
public:
    using OnboardingPanel::OnboardingPanel;

    /// The two courses.
    void Init() override;
    using OnboardingPanel::Init;
    /// The one course, chosen at once.
    void Init(ContentsType contentsType);
    /// 0 the level course, 1 the interest course.
    Q_INVOKABLE void OnToggleCourse(int which, bool value);

    QString levelCourseName() const;
    QString levelThumbnail() const;
    QString interestCourseName() const;
    QString interestThumbnail() const;

signals:
    void coursesChanged();

private:
    void choose(const CourseInfoPtr& course, bool value);

    bool m_isTwo = false;
    CourseInfoPtr m_levelCourse;
    CourseInfoPtr m_interestCourse;
    int m_chosen = -1;
    bool m_allowsNone = true;
};

/// A list of two or more courses to choose from, the first chosen; fewer go to the one-course screen.
class InitialTutorialSelectCourse : public OnboardingPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The onboarding popup owns its panels")
    Q_PROPERTY(QVariantList items READ itemList NOTIFY itemsChanged)
    Q_PROPERTY(InitialTutorialSelectSlotAnimCourse* slotAnim READ slotAnim CONSTANT)
public:
    explicit InitialTutorialSelectCourse(Popup_InitialUX* popup);

    /// The recommendation guide's proposal, from the server's list of courses.
    void Init() override;
    void Init(const std::shared_ptr<ThPacket::Contents::ServiceContentsInfoListAck>& serviceContentsInfo,
              const SurveyRecommened& recommended);
    void Init(const std::shared_ptr<ThPacket::Contents::ServiceContentsInfoListAck>& serviceContentsInfo,
              const QList<ContentsType>& types);

    QList<InitialTutorialSelectCourseItem*> items() const { return m_items; }
    QVariantList itemList() const;
    InitialTutorialSelectSlotAnimCourse* slotAnim() { return &m_slotAnim; }

signals:
    void itemsChanged();

private:
    void propose(const std::shared_ptr<ThPacket::Contents::ServiceContentsInfoListAck>& answer);
    void clearRows();

    QList<InitialTutorialSelectCourseItem*> m_items;
    std::shared_ptr<ThPacket::Contents::ServiceContentsInfoListAck> m_ServiceContentsInfo;
    QList<ContentsType> hotContentsType;
    InitialTutorialSelectSlotAnimCourse m_slotAnim;
};

/// The avatar page: the learner makes a first avatar from the parts on offer.
class InitialTutorialCreateAvatar : public OnboardingPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The onboarding popup owns its panels")
    Q_PROPERTY(AvatarChoices* maker READ maker CONSTANT)
public:
    explicit InitialTutorialCreateAvatar(Popup_InitialUX* popup);
    void Init() override;

    void OnClickRandom();
    /// The chosen parts, which the learner now wears.
    QList<int> Complete();
    AvatarChoices* maker() { return &m_maker; }

private:
    AvatarChoices m_maker{this};
    bool m_isSetUp = false;
};

/// A reward item, put on the learner's avatar a second after it shows.
class InitialTutorialReward : public OnboardingPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The onboarding popup owns its panels")
    Q_PROPERTY(QString icon MEMBER m_icon NOTIFY shownChanged)
public:
    using OnboardingPanel::Init;
    using OnboardingPanel::OnboardingPanel;
    void Init(int itemIndex, NewAvatarController* avatar);

private:
    Routine EquipItem(int itemIndex, double delay);

    QPointer<NewAvatarController> m_avatar;
    QString m_icon;
    Routine m_equip;
};
