#pragma once

#include "ui/popup/PopupBase.h"

/// Asks a new learner who is about to leave a lesson whether to go on, or to try another course. If the course
/// seems too easy or too hard, it says so in HomeFlags, for the course screens.
class Popup_BreakAway : public PopupBaseImpl, public SingletonPopupBase<Popup_BreakAway> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool choosesCourseType MEMBER m_choosesCourseType NOTIFY changed)
public:
    /// How it was asked for: by the back key, by the close button, or after failing to speak.
    enum class ShowType { Close, Leave, SpeakingIncorrect };
    Q_ENUM(ShowType)
    enum class DifficultyType { None, Easy, Difficulty };

    static bool EnableBreakAwayPopup();
    static void Create(ShowType type, Callback<> onContinue, Callback<> onStop);
    /// Opens it as the choice between the basic and the challenge course.
    static void CreateSelectCourseType();
    static DifficultyType CheckDifficulty();

    Q_INVOKABLE void OnClickFirst();
    Q_INVOKABLE void OnClickSecond();
    /// Stays open: the stop action changes the scene.
    Q_INVOKABLE void OnClickStop();
    void OnClickContinue();
    static void OnClickChangeContents();

signals:
    void changed();

private:
    void Init(ShowType type, Callback<> onContinue, Callback<> onStop);
    void InitSelectCourseType();

    ShowType m_ShowType = ShowType::Close;
    Callback<> OnContinue;
    Callback<> OnStop;
    bool m_choosesCourseType = false;
};
