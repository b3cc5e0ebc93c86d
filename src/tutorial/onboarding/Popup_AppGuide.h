#pragma once

#include "engine/Routine.h"
#include "ui/popup/PopupBase.h"

#include <QStringList>

/// Introduces the app during the first run: pages that turn by themselves every few seconds, and a start button.
class Popup_AppGuide : public PopupBaseImpl, public SingletonPopupBase<Popup_AppGuide> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList pages READ pages CONSTANT)
    Q_PROPERTY(int page MEMBER m_page NOTIFY pageChanged)
public:
    static constexpr int PageCount = 4;
    static constexpr double FirstPause = 1;
    static constexpr double PageTime = 3;

    /// For each page its `title`, its `description` and its `picture`.
    QVariantList pages() const;
    /// The texts of one page.
    static QString title(int index);
    static QString description(int index);

    /// A finger on the screen holds the page.
    Q_INVOKABLE void hold(bool isHeld);
    /// The learner turned the page.
    Q_INVOKABLE void showPage(int index);
    void OnClickClose() override;

signals:
    void pageChanged();

protected:
    void InitInstance() override;

private:
    Routine turnPages();

    int m_page = 0;
    bool m_isHeld = false;
    double m_heldSince = 0;
    Routine m_turning;
};
