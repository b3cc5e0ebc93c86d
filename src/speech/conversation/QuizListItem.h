#pragma once

#include "protocol/Forward.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

struct Card;
namespace ThPacket::Quiz {
struct QuizChallengeInfo;
}

/// A row of the challenge room, which is a unit's conversation or a step of the final one; or a row of the list of
/// quizzes, which leads to its ranking.
class QuizListItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title MEMBER m_title CONSTANT)
    Q_PROPERTY(QString range MEMBER m_range CONSTANT)
    Q_PROPERTY(QStringList portraits MEMBER m_portraits CONSTANT)
    Q_PROPERTY(QString rank MEMBER m_rank CONSTANT)
    Q_PROPERTY(QString record MEMBER m_record CONSTANT)
    Q_PROPERTY(bool locked MEMBER m_isLocked CONSTANT)
    Q_PROPERTY(bool usable MEMBER m_isUsable CONSTANT)
public:
    using QObject::QObject;

    void Init(const ThPacket::Quiz::QuizChallengeInfo& info);
    void Init(ContentsType contentsType, int number, int score, int startCardIndex, int lastCardIndex);
    void Init(const Card& card, int number, int score, bool isOpen);

    Q_INVOKABLE void OnClickNext();
    Q_INVOKABLE void OnClickLock();

private:
    enum class Kind { Quiz, Review, Final };

    void setRecord(int score, bool isOpen);

    Kind m_kind = Kind::Quiz;
    ContentsType m_ContentsType{};
    int m_ChallengeCardIndex = 0;
    int m_number = 0; ///< Of the unit or the step, from 1.
    QString m_title;
    QString m_range;
    QStringList m_portraits;
    QString m_rank;
    QString m_record;
    bool m_isLocked = false;
    bool m_isUsable = true;
};
