#pragma once

#include "ui/popup/PopupBase.h"

/// Lets the learner pick one category of courses.
class Popup_Category : public PopupBaseImpl, public SingletonPopupBase<Popup_Category> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList categories MEMBER m_categories NOTIFY changed)
public:
    /// The callback is given the category's key, or an empty text for the close button.
    static void Create(const QStringList& categories, Callback<QString> callback);

    Q_INVOKABLE void OnClickCategory(const QString& category);
    Q_INVOKABLE void Close() { OnClickCategory({}); }

signals:
    void changed();

private:
    void InitInstance() override { top()->Init(false, false, true); }

    QStringList m_categories;
    Callback<QString> m_OnCloseCallback;
};
