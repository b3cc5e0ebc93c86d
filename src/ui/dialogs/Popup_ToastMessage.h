#pragma once

#include "core/Port.h"
#include "engine/Routine.h"
#include "ui/popup/PopupBase.h"

#include <QVariantList>

/// A short text that comes and goes above all other popups. A new one replaces the one that shows.
class Popup_ToastMessage : public PopupBaseImpl, public SingletonPopupBase<Popup_ToastMessage> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString message MEMBER m_message NOTIFY changed)
public:
    static constexpr double ShowTime = 1.5;

    static Popup_ToastMessage* Create();
    /// The usual calls: Create(), then Init() with a finished text, or with the key of one in the string table.
    static void show(const QString& text) { Create()->Init(text, false); }
    static void showString(const QString& key) { Create()->Init(key, true); }

    void Init(const QString& message, bool isStringTableKey, double duration = ShowTime);
    void Init(const QString& message, const QVariantList& messageArgs);

signals:
    void changed();
    void fadeRequested(qreal from, qreal to, int milliseconds);

private:
    void InitInstance() override;
    Routine fade(double duration);

    QString m_message;
    Routine m_fade;
};

/// Answers for the features that are not there yet.
class UnavailableToast : public UnavailableNotice {
public:
    void show() override { Popup_ToastMessage::showString("common_not_available"); }
};
