#pragma once

#include "avatar/MixAvatarController.h"
#include "tables/CourseInfo.h"
#include "ui/popup/PopupBase.h"
#include "ui/widgets/text/TypeTextComponent.h"

/// Asks the learner for up to three interests.
class Popup_SetInterest : public PopupBaseImpl, public SingletonPopupBase<Popup_SetInterest> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList categories MEMBER m_categories NOTIFY opened)
    Q_PROPERTY(QStringList selected MEMBER m_SelectedKeys NOTIFY changed)
    Q_PROPERTY(MixAvatarController* learner READ learner CONSTANT)
    Q_PROPERTY(MixAvatarController* guide READ guide CONSTANT)
    Q_PROPERTY(TypeTextComponent* bubble READ bubble CONSTANT)
public:
    /// Runs when it has closed, with or without a choice, but not when it goes with its scene.
    Callback<> OnClosedByLearner;

    /// Offers the categories of these courses, or of those among them that are near the learner's level.
    void Init(QList<CourseInfoPtr> courses);
    Q_INVOKABLE void OnToggleCategory(const QString& key, bool value);
    Q_INVOKABLE void OnClickOk();
    void OnClickClose() override;

    MixAvatarController* learner() { return &m_learner; }
    MixAvatarController* guide() { return &m_guide; }
    TypeTextComponent* bubble() { return &m_bubble; }

signals:
    void opened();
    void changed();

private:
    void InitInstance() override;
    void SetNPCBubble();

    QStringList m_categories;
    /// The oldest choice first.
    QStringList m_SelectedKeys;
    MixAvatarController m_learner;
    MixAvatarController m_guide;
    TypeTextComponent m_bubble;
};
