#pragma once

#include "protocol/Forward.h"
#include "ui/popup/PopupBase.h"

#include <QVariantList>

namespace ThPacket::Quiz {
struct QuizChallengeInfo;
}

/// The quiz units of the current course, each with its card range, the learner's rank and best score.
class Popup_UGUI_QuizMain : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_QuizMain> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QVariantList rows MEMBER m_rows NOTIFY changed)
public:
    /// Asks the server for the units, and opens the list with them.
    static void Create();

    void Init(const QList<std::shared_ptr<ThPacket::Quiz::QuizChallengeInfo>>& infos);

    static QString title();

signals:
    void changed();

private:
    void InitInstance() override { top()->Init(true, false, true); }

    QVariantList m_rows;
};
