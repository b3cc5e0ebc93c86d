#pragma once

#include "core/Callback.h"
#include "core/Port.h"
#include "core/Singleton.h"

/// Lets the tutorial and the guides keep the back key from closing what they are explaining.
class BackKeyGuard : public Port<BackKeyGuard> {
public:
    virtual bool ignoresBackKey(const QString& /*sceneName*/) const { return false; }
};

/// The back key (Escape on the desktop) and the stack of close actions that it works through. Screens need not take
/// their entry off when they close: one whose owner is gone is skipped.
class AndroidBackButton : public NonMonoSingletonBase<AndroidBackButton> {
public:
    enum class Type { None, InOXRoomResult, BuildingToChannel, QuizToBuilding };

    static void PushCloseInfo(Callback<> exit);
    static void PushCloseInfo(Type type, Callback<> exit);

    /// Whether the stack holds such an entry.
    static bool GetCloseInfo(const Callback<>& exit);
    static bool GetCloseInfo(Type type);

    /// Removes the topmost such entry.
    static void RemoveAction(const Callback<>& exit);
    static void RemoveAction(Type type);
    static void ClearCloseInfos();
    /// Moves the entries of that owner, as a popup brought to the front, above all others, keeping their order.
    static void RaiseOwnedBy(const QObject* owner);

    /// Runs the top action; with none left, asks whether to quit. While touches are held off it does nothing, but
    /// for answering a box that waits in front, unless a failed call is being tried again.
    static void press();

private:
    struct CloseInfo {
        Type type;
        Callback<> exit;
    };

    /// The top is first.
    static QList<CloseInfo>& closeInfos();

    QList<CloseInfo> m_closeInfos;
};
