#pragma once

#include "courses/start/StageGauges.h"
#include "protocol/Forward.h"
#include "ui/popup/PopupBase.h"

Q_MOC_INCLUDE("cards/LearningCardRangeControl.h")
class LearningCardRangeControl;
struct Card;

/// One step's row in the review settings. It edits that step's switch and level in the study settings.
class ReviewStepRow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The review settings own their rows")
    Q_PROPERTY(bool on READ isOn NOTIFY changed)
    Q_PROPERTY(int level READ level NOTIFY changed)
    Q_PROPERTY(int levelCount MEMBER m_levelCount CONSTANT)
    Q_PROPERTY(bool shown READ isShown NOTIFY changed)
    Q_PROPERTY(bool switchShown READ hasSwitch NOTIFY changed)
    Q_PROPERTY(bool levelsShown READ showsLevels NOTIFY changed)
    Q_PROPERTY(int highestLevel READ highestLevel NOTIFY changed)
public:
    struct Offer {
        bool isShown = true;
        bool hasSwitch = true;
        bool showsLevels = true;
        /// The levels above this one, counted from 0, are locked.
        int highestLevel = 0;
    };

    ReviewStepRow(bool& isOn, AnswerLevel& level, int levelCount);

    /// A level that the offer locks falls back to the first.
    void offer(const Offer& offer);
    void setOn(bool isOn);
    Q_INVOKABLE void chooseLevel(int level);

    bool isOn() const { return m_isOn; }
    int level() const { return int(m_level); }
    bool isShown() const { return m_offer.isShown; }
    bool hasSwitch() const { return m_offer.hasSwitch; }
    bool showsLevels() const { return m_offer.showsLevels; }
    int highestLevel() const { return m_offer.highestLevel; }

signals:
    void changed();

private:
    bool& m_isOn;
    AnswerLevel& m_level;
    int m_levelCount;
    Offer m_offer;
};

/// Sets up a free review of collected cards: which cards, which steps at which level, and in what order.
class Popup_LibrarySettings : public PopupBaseImpl, public SingletonPopupBase<Popup_LibrarySettings> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title MEMBER m_title NOTIFY changed)
    Q_PROPERTY(QString courseName MEMBER m_courseName NOTIFY changed)
    Q_PROPERTY(bool hasBookmarkFilter MEMBER m_hasBookmarkFilter NOTIFY changed)
    Q_PROPERTY(bool bookmarksOnly MEMBER m_isBookmarksOnly NOTIFY changed)
    Q_PROPERTY(bool canStart READ canStart NOTIFY changed)
    Q_PROPERTY(LearningCardRangeControl* range MEMBER m_range CONSTANT)
    Q_PROPERTY(StageGauges* gauges READ gauges CONSTANT)
    Q_PROPERTY(ReviewStepRow* word READ word CONSTANT)
    Q_PROPERTY(ReviewStepRow* sentence READ sentence CONSTANT)
    Q_PROPERTY(ReviewStepRow* listening READ listening CONSTANT)
    Q_PROPERTY(ReviewStepRow* speaking READ speaking CONSTANT)
public:
    using CardPtr = std::shared_ptr<Card>;
    using CardInfos = QList<BasicCardInfoPtr>;

    Popup_LibrarySettings();

    /// The cards that the range runs over.
    CardInfos CardInfoList;

    /// The learner's cards of a course, by index.
    static CardInfos cardsOf(ContentsType contentsType);

    /// For the cards that the learner has forgotten, or is about to.
    void Init(const CardInfos& infos, bool forgotten);
    /// With `all`, for MyAccount::FilteredStudyCardItemList(); otherwise as the next form.
    void Init(bool all, ContentsType contentsType, const CardPtr& card, bool bookmark);
    /// For one course. The range is set on `card`, or else on `cardInfos`, or else as it was last time.
    void Init(ContentsType contentsType, const CardPtr& card, const CardInfos& cardInfos);

    Q_INVOKABLE void SetBookmark(bool value);
    Q_INVOKABLE void switchStep(ReviewStepRow* step, bool isOn);
    Q_INVOKABLE void OnClickStart();
    void OnClickClose() override;

    bool canStart() const;
    StageGauges* gauges() { return &m_gauges; }
    ReviewStepRow* word() { return &m_word; }
    ReviewStepRow* sentence() { return &m_sentence; }
    ReviewStepRow* listening() { return &m_listening; }
    ReviewStepRow* speaking() { return &m_speaking; }

signals:
    void changed();

private:
    void offerStepsForList(const CardInfos& cards, bool isChallenge, bool showsSpeakingLevels);
    void offerStepsForCourse(ContentsType contentsType);
    void finishInit();
    CardInfos bookmarkedCards() const;
    CardInfos GenerateReviewCardIndex();
    void start(const CardPtr& card, const BasicCardInfoPtr& cardInfo);

    LearningCardRangeControl* m_range;
    StageGauges m_gauges;
    ReviewStepRow m_word;
    ReviewStepRow m_sentence;
    ReviewStepRow m_listening;
    ReviewStepRow m_speaking;
    QString m_title;
    QString m_courseName;
    bool m_hasBookmarkFilter = true;
    bool m_isBookmarksOnly = false;
    bool m_isStarting = false;
};
