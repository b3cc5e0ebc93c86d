/*
 * Passes the animator's signals on to the listeners kept for each clip. Clip names are matched to
 * AnimationName by their text, and the value found is the index into m_Anims, so the enum's
 * spelling and order both count. A clip without an enumerator plays unheard.
 */
#include "avatar/legacy/AvatarBase.h"

#include <QMetaEnum>

namespace {

using Name = AvatarBase::AnimationName;

constexpr double JumpSpeed = 1.5;

std::optional<Name> nameOf(const QString& clipName) {
    // keyToValue gives -1 for a text that is no enumerator.
    const int value = QMetaEnum::fromType<Name>().keyToValue(qPrintable(clipName));
    return value < 0 ? std::nullopt : std::optional(Name(value));
}

} // namespace

void AvatarAnimBehaviour::SetListener(const Listener& enter, const Listener& exit, const Listener& update) {
    m_onEnter = {enter};
    m_onExit = {exit};
    m_onUpdate = {update};
}

AvatarBase::AvatarBase(QObject* parent) : AvatarFigure(parent) {
    ChangeAnimController({.clipPrefix = "Anim_Legacy_", .fidgets = {"LookBack"}, .jumpSpeed = JumpSpeed});
    connect(animator(), &AvatarAnimator::clipStarted, this, [this] { tell(&AvatarAnimBehaviour::m_onEnter); });
    connect(animator(), &AvatarAnimator::poseChanged, this, [this] { tell(&AvatarAnimBehaviour::m_onUpdate); });
    connect(animator(), &AvatarAnimator::clipLeft, this, [this] { tell(&AvatarAnimBehaviour::m_onExit); });
}

void AvatarBase::PlayAnimation(AnimationType type, float speed) {
    // The enumerator's own name is the trigger, so AnimationType::Jump fires "Jump".
    playTrigger(QMetaEnum::fromType<AnimationType>().valueToKey(int(type)), speed);
}

AvatarAnimator* AvatarBase::ChangeAnimController(const AnimatorController& controller) {
    animator()->setController(controller);
    return animator();
}

void AvatarBase::SetListener(int index, const AvatarAnimBehaviour::Listener& enter,
                             const AvatarAnimBehaviour::Listener& exit, const AvatarAnimBehaviour::Listener& update) {
    if (index >= 0 && index < std::ssize(m_Anims))
        m_Anims[index].SetListener(enter, exit, update);
}

bool AvatarBase::IsIdle(const QString& clipName) {
    // Relies on the enum's order: Idle is 7, and it and those after it, up to Think at 11, count
    // as idle, while Run at 6 does not. An unknown name is an empty optional, which compares below
    // any value and so gives false.
    return nameOf(clipName) >= Name::Anim_Legacy_Idle;
}

bool AvatarBase::IsJump(const QString& clipName) {
    const auto name = nameOf(clipName);
    return name == Name::Anim_Legacy_Jump || name == Name::Anim_Legacy_Land;
}

// The member pointer picks which of the clip's three lists hears the signal.
void AvatarBase::tell(QList<AvatarAnimBehaviour::Listener> AvatarAnimBehaviour::* listeners) {
    const QString clipName = animator()->clipName();
    const auto name = nameOf(clipName);
    if (!name)
        return;
    const auto told = m_Anims[int(*name)].*listeners; // A listener may replace the list.
    for (const auto& listener : told)
        listener(clipName, animator()->phase());
}
