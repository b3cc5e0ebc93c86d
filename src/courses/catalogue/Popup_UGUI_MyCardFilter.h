#pragma once

#include "ui/popup/PopupBase.h"

#include <QVariantList>

class FilteringControl;

/// Tick boxes for the difficulties that a list of courses shows. Closing it saves them.
class Popup_UGUI_MyCardFilter : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_MyCardFilter> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList names MEMBER m_names NOTIFY opened)
    Q_PROPERTY(QVariantList ticks MEMBER m_ticks NOTIFY changed)
    Q_PROPERTY(bool allTicked READ areAllTicked NOTIFY changed)
public:
    static void Create(FilteringControl& filter);

    Q_INVOKABLE void OnChangeAll(bool value);
    Q_INVOKABLE void OnChangeItem(int index, bool value);

    bool areAllTicked() const { return !m_ticks.isEmpty() && !m_ticks.contains(false); }

signals:
    void opened();
    void changed();

private:
    void InitInstance() override;
    void showTicks();

    QPointer<FilteringControl> m_filter;
    QStringList m_names;
    QVariantList m_ticks;
};
