#pragma once

#include "engine/Routine.h"
#include "lab/BetaType.h"
#include "services/web/WebViewObject.h"
#include "ui/popup/PopupBase.h"

#include <QStringList>

#include <optional>

class Popup_Exam;

/// The beta-experience page: a web page that describes a feature on trial and tells, by its messages, what the Play
/// button under it starts. Where no browser runs, the page's text shows, and its choices feed the same messages.
class Popup_BetaExperience : public PopupBaseImpl, public SingletonPopupBase<Popup_BetaExperience> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(WebViewObject* page READ page CONSTANT)
    Q_PROPERTY(QString titleText MEMBER m_titleText NOTIFY changed)
    Q_PROPERTY(QString playText MEMBER m_playText NOTIFY changed)
    Q_PROPERTY(bool canPlay MEMBER m_canPlay NOTIFY changed)
    Q_PROPERTY(QStringList stubChoices READ stubChoices CONSTANT)
public:
    using Type = BetaExperience::Type;
    static constexpr int PlaysADay = 3;

    static Popup_BetaExperience* Create();

    WebViewObject* page() { return &m_WebView; }
    Type type() const { return m_Type; }
    bool canPlay() const { return m_canPlay; }

    void OnCallFromJS(const QString& json);
    Q_INVOKABLE void OnClickPlay();
    /// The stand-in page's choice: the message that the page's button of that name sends.
    Q_INVOKABLE void OnClickStubChoice(int index);
    QStringList stubChoices() const;
    static QStringList stubMessages();

    /// Today's quiz-game plays from the page: one UTC day's count, kept per account.
    static int GetTodayPlayableCount();
    static void SetTodayPlayableCount();

signals:
    void changed();

private:
    /// Today's plays from the page, and the label that tells how many are left.
    void readTodaysPlays();
    /// Keeps that label true while the page is open: reads them again when the day turns.
    Routine watchTodaysPlays();
    void InitInstance() override;
    void OnDestroy() override;
    void OnLoadedWebView();
    void OnErrorWebView();
    void enablePlay();
    void openExam();
    void openCourses();
    Routine WaitForEventInfo();
    void onExamOpened(Popup_Exam* exam);

    WebViewObject m_WebView{this};
    Type m_Type = Type::None;
    QString m_titleText;
    QString m_playText;
    bool m_canPlay = false;
    bool m_LimitPlayableCount = false;
    int m_PlayableCount = 0;
    bool m_InteractableButton = true;
    bool m_SendedPacket = false;
    bool m_isWaitingForEvent = false;
    std::optional<bool> m_CompletedEvent;
    Routine m_countWatch;
};
