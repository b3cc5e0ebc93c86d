#pragma once

#include "collection/study/StudyMemoPage.h"
#include "collection/study/StudyPages.h"
#include "collection/study/StudyQnAPage.h"
#include "ui/popup/PopupBase.h"

/// One card looked into closely: its preview, explanation, the learner's memos, the questions about it and a
/// dictionary.
class Popup_UGUI_Study : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_Study> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int tab MEMBER m_TabIndex NOTIFY tabChanged)
    Q_PROPERTY(QStringList tabTitles READ tabTitles NOTIFY countsChanged)
    Q_PROPERTY(QStringList tabNames READ tabNames NOTIFY tabChanged)
    Q_PROPERTY(int shownTab READ shownTab NOTIFY tabChanged)
    Q_PROPERTY(bool hasSound READ hasSound NOTIFY tabChanged)
    Q_PROPERTY(int memoCount MEMBER m_memoCount NOTIFY countsChanged)
    Q_PROPERTY(int questionCount MEMBER m_questionCount NOTIFY countsChanged)
    Q_PROPERTY(StudyPreviewPage* preview READ preview CONSTANT)
    Q_PROPERTY(StudyTipsPage* tips READ tips CONSTANT)
    Q_PROPERTY(StudyMemoPage* memos READ memos CONSTANT)
    Q_PROPERTY(StudyQnAPage* questions READ questions CONSTANT)
    Q_PROPERTY(StudyDictionaryPage* dictionary READ dictionary CONSTANT)
public:
    enum Tab { Preview, Tips, Memo, QnA, Dictionary };
    Q_ENUM(Tab)
    enum class WhereType { MyCard, UIChecking, UIResult };

    using CardPtr = std::shared_ptr<Card>;

    void Init(int tabIndex, const CardPtr& card, const BasicCardInfoPtr& cardInfo, WhereType whereType);
    const CardPtr& card() const { return m_Card; }
    const BasicCardInfoPtr& cardInfo() const { return m_CardInfo; }
    Q_INVOKABLE void OnClickTab(int index);
    /// A tab by its place among those that show.
    Q_INVOKABLE void OnClickShownTab(int place);
    QStringList tabTitles() const;
    QStringList tabNames() const;
    int shownTab() const { return int(shownTabs().indexOf(m_TabIndex)); }
    Q_INVOKABLE void OnClickChunkExample(const QString& example);
    /// The explanation's sound button: the card of the screen below plays.
    Q_INVOKABLE void OnClickSound();

    StudyPreviewPage* preview() { return &m_preview; }
    StudyTipsPage* tips() { return &m_tips; }
    StudyMemoPage* memos() { return &m_memos; }
    StudyQnAPage* questions() { return &m_questions; }
    StudyDictionaryPage* dictionary() { return &m_dictionary; }

    /// Plays the card for the explanation's sound button; set by whoever shows the card below.
    Callback<> PlayCardSound;
    bool hasSound() const { return bool(PlayCardSound); }
    /// Told the card's memo and question counts whenever they are read again, after a post or a deletion.
    Callback<int, int> CountsChanged;

signals:
    void tabChanged();
    void countsChanged();

private:
    void InitInstance() override;
    void refreshCounts();
    QList<int> shownTabs() const;
    void openPage(Tab tab);

    CardPtr m_Card;
    BasicCardInfoPtr m_CardInfo;
    StudyPreviewPage m_preview{this};
    StudyTipsPage m_tips{this};
    StudyMemoPage m_memos{this};
    StudyQnAPage m_questions{this};
    StudyDictionaryPage m_dictionary{this};
    QList<bool> m_tabsShown{true, true, true, true, true};
    WhereType m_WhereType = WhereType::MyCard;
    int m_TabIndex = -1;
    int m_memoCount = 0;
    int m_questionCount = 0;
};
