#pragma once

#include "engine/Routine.h"
#include "events/quests/QuestItem.h"
#include "ui/popup/PopupBase.h"

/// The learner's quests on three tabs, daily, main and achievements, each with a badge of its rewards due.
class Popup_UGUI_QuestList : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_QuestList> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int currentIndex MEMBER m_CurrentIndex NOTIFY changed)
    Q_PROPERTY(QuestList* daily READ daily CONSTANT)
    Q_PROPERTY(QuestList* main READ mainList CONSTANT)
    Q_PROPERTY(QuestList* achievements READ achievements CONSTANT)
    /// The rewards due on each tab.
    Q_PROPERTY(QList<int> badges MEMBER m_badges NOTIFY changed)
    Q_PROPERTY(bool loading MEMBER m_isLoading NOTIFY changed)
public:
    enum Tab { Daily, Main, Achievements, TabCount };

    Popup_UGUI_QuestList();

    /// Shows a tab, and loads the lists once the quests are set up.
    void Init(int index);
    Q_INVOKABLE void OnClickTab(int index);
    /// Redraws the row of a changed quest where it stands, and the badges.
    void RefreshInfo(int questIndex);

    QuestList* daily() { return &m_daily; }
    QuestList* mainList() { return &m_main; }
    QuestList* achievements() { return &m_achievements; }
    QuestList& list(int tab) { return tab == Daily ? m_daily : tab == Main ? m_main : m_achievements; }

signals:
    void changed();

private:
    void InitInstance() override { top()->Init(true, false, true); }
    Routine load();
    void LoadData();
    void SetBadges();
    int badgeOf(int tab) const;

    QuestList m_daily{this};
    QuestList m_main{this};
    QuestList m_achievements{this};
    QList<int> m_badges{0, 0, 0};
    int m_CurrentIndex = -1;
    bool m_isLoading = true;
    bool m_isLoaded = false;
    Routine m_loading;
};
