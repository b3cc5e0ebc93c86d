#pragma once

#include "avatar/NewAvatarController.h"
#include "avatar/legacy/LegacyAvatarModel.h"

#include <QPointer>

/// How every screen shows somebody's avatar. It picks the kind by the avatar index: up to 1000 the parts avatar, 6000
/// to 6010 a special character, otherwise the legacy avatar. Its view is `Avatar { control: ... }`.
class MixAvatarController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AvatarFigure* figure READ figure NOTIFY figureChanged)
public:
    enum class AnimationType { Jump, Idle, Catch, Throw, Victory, Defeat, Attack, Exam_Pass, Exam_Fail };

    using QObject::QObject;

    void SetAvatar(const MemberItem& memberItem);
    /// `avatarIndex` may also be a costume item's.
    Q_INVOKABLE void SetAvatarWithItem(int avatarIndex, const QList<int>& avatarPartsIndexs, int vfxIndex);
    /// A parts avatar of random items.
    void SetTestAvatar();
    /// Shows the signed-in learner, now and whenever what they wear changes.
    Q_INVOKABLE void followLearner();
    /// Shows a character such as "Mia". An unknown name gives the guide, Nilo.
    Q_INVOKABLE void setCharacter(const QString& name);

    Q_INVOKABLE void SetScaleAndDirection(int scale, bool isLeft);
    Q_INVOKABLE void SetDirection(bool isLeft);
    void TakeOffAccessory(ItemKind accessoryType);
    void SetAvatarVFX(const MemberItem& memberItem);

    void PlayAnimation(AnimationType type, float speed = 1);
    /// These two do nothing unless it holds an avatar of their kind.
    void PlayAnimation(AvatarBase::AnimationType type);
    void PlayAnimation(NewAvatarController::AnimationType type);
    /// Fires any trigger of `Avatar/Clips.json` on the avatar of the last SetAvatarWithItem(), whatever its kind.
    Q_INVOKABLE void SetTrigger(const QString& trigger);

    void Show();
    void Hide();
    /// The avatar that is showing, or null.
    AvatarFigure* figure() const;

    int Index = 0;
    QPointer<LegacyAvatarModel> avatar;
    QPointer<NewAvatarController> newAvatar;

signals:
    void figureChanged();

private:
    void showLearner();
    void setPartsAvatar(const QList<int>& avatarPartsIndexs);
    void setSpecialCharacter();
    void setLegacyAvatar(int vfxIndex);
    bool isLegacy() const;
    AvatarFigure* current() const;

    int m_scale = 100;
    bool m_isTurnLeft = true;
};
