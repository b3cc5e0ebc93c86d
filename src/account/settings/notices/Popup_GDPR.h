#pragma once

#include "ui/popup/PopupBase.h"

/// Asks whether ads may use the learner's data. There is no way out but an answer, which the device keeps.
class Popup_GDPR : public PopupBaseImpl, public SingletonPopupBase<Popup_GDPR> {
    Q_OBJECT
    QML_ELEMENT
public:
    static bool hasConsent();
    /// Stores the answer and passes it to the ads service.
    static void setConsent(bool isGiven);

    Q_INVOKABLE void OnClickAgree();
    Q_INVOKABLE void OnClickDisagree();
    bool blocksBackKey() const override { return true; }
    bool holdsQueue() const override { return true; }
};
