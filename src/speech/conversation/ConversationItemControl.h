#pragma once

#include "engine/audio/AudioSource.h"
#include "lesson/helpers/Grades.h"
#include "operations/Answering.h"
#include "speech/conversation/ConversationLines.h"

#include <QtQml/qqmlregistration.h>

class ConversationList;

/// One line in the list of a conversation: who says what, how the learner did, and its sound.
class ConversationItemControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A ConversationList makes its lines")
    Q_PROPERTY(bool mine READ isMine NOTIFY changed)
    Q_PROPERTY(QString portrait READ portrait NOTIFY changed)
    Q_PROPERTY(QString sentence MEMBER m_sentence NOTIFY changed)
    Q_PROPERTY(QString interpretation READ interpretation NOTIFY changed)
    Q_PROPERTY(bool infoShown MEMBER m_isInfoShown NOTIFY changed)
    Q_PROPERTY(QString grade READ gradeText NOTIFY changed)
public:
    explicit ConversationItemControl(ConversationList& list);

    /// Before a conversation.
    void Init(ConversationLine info, bool isShowSentence, bool enableUserPortrait, bool enableInfo);
    /// After it. `data` is null for a line that the learner did not say.
    void Init(ConversationLine info, std::shared_ptr<SpeakingData> data, Grade grade);

    /// Without `isNative` it prefers the learner's own recording. False if there is nothing to play.
    bool PlaySound(bool isNative);
    void StopSound() { m_AudioSource.Stop(); }
    AudioClipPtr GetNativeAudioClip() const;
    bool hasSavedRecording() const;
    void Selected();

    Q_INVOKABLE void OnClickPlaySound();
    Q_INVOKABLE void OnClickPratice();

    bool isMine() const { return Info && Info->User; }
    /// Empty where none is shown.
    QString portrait() const;
    QString interpretation() const { return Info ? Info->Interpretation : QString(); }
    QString gradeText() const { return m_grade ? LearningExtensions::ConvertGrade(*m_grade) : QString(); }

    ConversationLine Info;
    std::shared_ptr<SpeakingData> Data;
    /// Its sound at the original speed has arrived.
    bool Initialized = false;

signals:
    void changed();
    void OnCompletedAudio();

private:
    void requestAudio(SpeedType speed);
    AudioClipPtr ownRecording() const;

    ConversationList& m_list;
    QMap<SpeedType, AudioClipPtr> m_AudioClipInfo;
    AudioSource m_AudioSource;
    QString m_sentence;
    std::optional<Grade> m_grade;
    bool m_isInfoShown = false;
    bool m_isUserPortraitShown = false;
};

/// The lines of a conversation, of which one may be selected. It can play them one after another.
class ConversationList : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList items READ itemList NOTIFY itemsChanged)
    Q_PROPERTY(int selected READ selected NOTIFY changed)
    Q_PROPERTY(bool playing READ IsPlayDialog NOTIFY changed)
public:
    using QObject::QObject;

    ConversationItemControl& append();
    void clear();
    const QList<ConversationItemControl*>& items() const { return m_items; }
    QVariantList itemList() const;

    /// -1 for none.
    int selected() const { return m_selected; }
    void select(int index);
    ConversationItemControl* selectedItem() const { return m_items.value(m_selected); }

    /// Plays from the selected line to the end.
    void playAll(bool isNative);
    void stop();
    void stopSounds();
    bool IsPlayDialog() const { return m_isPlaying; }

signals:
    void itemsChanged();
    void changed();
    void lineSounding(bool isMine);
    void lineSilent();
    void playedToEnd();

private:
    Routine playFrom(int first, bool isNative);

    QList<ConversationItemControl*> m_items;
    Routine m_playback;
    int m_selected = -1;
    bool m_isPlaying = false;
};
