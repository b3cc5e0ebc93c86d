#pragma once

#include "ui/popup/PopupBase.h"

/// The learner's resolution, which a guide asks for. It goes to the server beside the status message.
class Popup_MyResolution : public PopupBaseImpl, public SingletonPopupBase<Popup_MyResolution> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString count MEMBER m_count NOTIFY changed)
    Q_PROPERTY(bool canSubmit MEMBER m_canSubmit NOTIFY changed)
public:
    static constexpr int MAX_FEEDBACK_COUNT = 100;

    Q_INVOKABLE void OnChangeInput(const QString& text);
    Q_INVOKABLE void OnClickSubmit(const QString& text);

signals:
    void changed();

private:
    void InitInstance() override;

    QString m_count;
    bool m_canSubmit = false;
};
