#pragma once

#include "ui/popup/PopupBase.h"

#include <QVariantList>

/// The practice robots, from the weakest: those up to the learner's level can be picked, and the start button trains
/// against the one picked.
class Popup_UGUI_BattleTraining : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_BattleTraining> {
    Q_OBJECT
    QML_ELEMENT
    /// Each robot: index, tier, name, avatar, enabled.
    Q_PROPERTY(QVariantList robots READ robots CONSTANT)
    Q_PROPERTY(int selected MEMBER m_selected NOTIFY changed)
public:
    static Popup_UGUI_BattleTraining* Create();

    Q_INVOKABLE void OnToggleRobot(int position);
    Q_INVOKABLE void OnClickStart();
    void OnClickGuide() override;

    /// The robot's voice clip for one of its texts, or empty: robots 1 to 3 speak.
    static QString robotMessageClip(int robotIndex, const QString& message);
    static void PlaySoundRobotMessage(int robotIndex, const QString& message);

signals:
    void changed();

private:
    void InitInstance() override;
    QVariantList robots() const;
    int unlock() const;

    /// A position in the list, from 0; -1 when none is picked.
    int m_selected = -1;
};
