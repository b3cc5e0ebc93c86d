#pragma once

#include "ui/popup/PopupBase.h"

#include <QVariantList>

class FilteringControl;

/// Tick boxes for what a list shows. For a list of courses they are its difficulties, and those of the other list of
/// courses when both are open, which change together; for the card collection there is a tab of courses too, kept in
/// step with the difficulties. Closing it saves them.
class Popup_UGUI_MyCardFilter : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_MyCardFilter> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasCourseTab READ hasCourseTab NOTIFY opened)
    Q_PROPERTY(int tab MEMBER m_CurrentIndex NOTIFY changed)
    Q_PROPERTY(QStringList courseNames MEMBER m_courseNames NOTIFY opened)
    Q_PROPERTY(QStringList names MEMBER m_names NOTIFY opened)
    Q_PROPERTY(QVariantList courseTicks MEMBER m_courseTicks NOTIFY changed)
    Q_PROPERTY(QVariantList ticks MEMBER m_ticks NOTIFY changed)
    Q_PROPERTY(bool allCoursesTicked READ areAllCoursesTicked NOTIFY changed)
    Q_PROPERTY(bool allTicked READ areAllTicked NOTIFY changed)
public:
    enum class Type { MyCard, Course };
    enum TabType { Course, Difficulty };
    Q_ENUM(TabType)

    /// In course mode the other list of courses, when it is open, is changed and saved with `filter`.
    static void Create(FilteringControl& filter, Type type = Type::Course);

    Q_INVOKABLE void OnClickTab(int index);
    /// A select-all box of a tab.
    Q_INVOKABLE void OnChangeAll(int type, bool value);
    Q_INVOKABLE void OnChangeItem(int type, int index, bool value);

    bool hasCourseTab() const { return m_type == Type::MyCard; }
    bool areAllCoursesTicked() const { return !m_courseTicks.isEmpty() && !m_courseTicks.contains(false); }
    bool areAllTicked() const { return !m_ticks.isEmpty() && !m_ticks.contains(false); }

signals:
    void opened();
    void changed();

private:
    void InitInstance() override;
    void showTicks();
    /// Changes one difficulty of one store, and the same difficulty of the other lists.
    void changeDifficulty(int index, bool value);

    /// The first is the store that the course tab edits.
    QList<QPointer<FilteringControl>> m_filters;
    QPointer<FilteringControl> m_filter;
    /// Each difficulty entry's store, and its position among that store's difficulties.
    QList<std::pair<QPointer<FilteringControl>, int>> m_entries;
    Type m_type = Type::Course;
    int m_CurrentIndex = Difficulty;
    QStringList m_courseNames;
    QStringList m_names;
    QVariantList m_courseTicks;
    QVariantList m_ticks;
};
