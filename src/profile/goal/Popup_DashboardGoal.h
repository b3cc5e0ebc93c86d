#pragma once

#include "ui/popup/PopupBase.h"

/// Chooses how many new cards the learner means to collect a day: one of four counts, or a count of their own from
/// 50 up, in steps of 5.
class Popup_DashboardGoal : public PopupBaseImpl, public SingletonPopupBase<Popup_DashboardGoal> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count MEMBER Count NOTIFY changed)
    Q_PROPERTY(QList<int> presets READ presets CONSTANT)
    Q_PROPERTY(int preset READ preset NOTIFY changed)
    Q_PROPERTY(bool isFree MEMBER m_isFree NOTIFY changed)
    Q_PROPERTY(QString freeText MEMBER m_freeText NOTIFY changed)
public:
    int Count = 0;
    bool Set = false;

    static Popup_DashboardGoal* Create(int goalCardCount);
    void Init(int goalCardCount);
    void SetFreeCount(int count);

    Q_INVOKABLE void OnTogglePreset(int index);
    Q_INVOKABLE void OnToggleFree(bool value);
    Q_INVOKABLE void OnClickUP();
    Q_INVOKABLE void OnClickDown();
    Q_INVOKABLE void OnClickComplete();

    QList<int> presets() const { return m_Data; }
    /// The preset that is on, or -1 for the free count.
    int preset() const { return m_isFree ? -1 : int(m_Data.indexOf(Count)); }

signals:
    void changed();

private:
    void InitInstance() override { top()->Init(false, false, true); }

    const QList<int> m_Data{6, 12, 24, 50};
    static constexpr int m_DefaultFree = 100;
    static constexpr int m_MinFree = 50;
    static constexpr int m_SetUnit = 5;
    int m_FreeCount = 0;
    bool m_isFree = false;
    QString m_freeText;
};
