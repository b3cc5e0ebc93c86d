#pragma once

#include "ui/popup/PopupBase.h"

/// The pause box of the unit games: resume, or end the run and see its result. However it closes, the game is unpaused;
/// after an exit it is no longer started, so it stays still.
class Popup_QuizPause : public PopupBaseImpl, public SingletonPopupBase<Popup_QuizPause> {
    Q_OBJECT
    QML_ELEMENT
public:
    Q_INVOKABLE void OnClickResume();
    Q_INVOKABLE void OnClickExit();

private:
    void InitInstance() override;
    void OnDestroy() override;
};
