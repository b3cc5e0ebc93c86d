#pragma once

#include "cards/CardDescriptionControl.h"
#include "cards/CardPlayerSoundController.h"
#include "collection/player/MyCardPlayerOptionControl.h"
#include "engine/Routine.h"
#include "ui/popup/PopupBase.h"

#include <QAbstractListModel>

class MyCardListItem;
struct Card;

/// The cards of the player's carousel.
class PlayerCards : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using QAbstractListModel::QAbstractListModel;
    ~PlayerCards() override;

    void show(const QList<BasicCardInfoPtr>& cards);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "cell"}}; }

private:
    QList<MyCardListItem*> m_cells;
};

/// Plays the collected cards one after another: the word, the sentence and the learner's own recording of each, a
/// pause, then the next card of the range. Between playbacks the learner browses, records and listens.
class Popup_UGUI_MyCardPlayer : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_MyCardPlayer> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PlayerCards* cards READ cards CONSTANT)
    Q_PROPERTY(MyCardPlayerOptionControl* options READ options CONSTANT)
    Q_PROPERTY(CardDescriptionControl* description READ description CONSTANT)
    Q_PROPERTY(int currentIndex MEMBER m_CurrentIndex NOTIFY changed)
    Q_PROPERTY(bool playing READ isPlayingCards NOTIFY changed)
    Q_PROPERTY(bool paused MEMBER IsPause NOTIFY changed)
    Q_PROPERTY(bool recording MEMBER m_isRecording NOTIFY changed)
    /// From the record tap until the recording ends: nothing plays meanwhile.
    Q_PROPERTY(bool holdsMicrophone READ holdsMicrophone NOTIFY changed)
    Q_PROPERTY(bool replaying MEMBER m_isReplaying NOTIFY changed)
    Q_PROPERTY(bool hasRecording MEMBER m_hasRecording NOTIFY changed)
public:
    Popup_UGUI_MyCardPlayer();

    void Init(const QList<BasicCardInfoPtr>& cardInfos, bool isBookmark);

    Q_INVOKABLE void OnClickPlay();
    Q_INVOKABLE void OnClickStop();
    Q_INVOKABLE void OnClickLeft() { move(-1); }
    Q_INVOKABLE void OnClickRight() { move(1); }
    Q_INVOKABLE void OnClickRecord();
    Q_INVOKABLE void OnClickPlayVoice() { PlayVoice(!m_isReplaying); }
    /// The cards play, as opposed to the learner's own voice.
    bool isPlayingCards() const { return IsPlaying && !m_isReplaying; }
    bool holdsMicrophone() const;
    /// The carousel has come to rest on a card.
    Q_INVOKABLE void OnCenter(int index);
    /// False when there is no bookmarked card, which leaves the list as it was.
    bool SetBookmark(bool bookmark);

    bool IsPlaying = false;
    bool IsPause = false;
    bool IsBookmark = false;
    /// The current card's sounds are over, and the next card is due after the pause.
    bool isWaiting() const { return m_IsWaitng; }
    const std::shared_ptr<::Card>& card() const { return m_Card; }

    PlayerCards* cards() { return &m_cards; }
    MyCardPlayerOptionControl* options() { return &m_options; }
    CardDescriptionControl* description() { return &m_description; }
    CardPlayerSoundController& sounds() { return m_sounds; }

signals:
    void changed();

private:
    void InitInstance() override;
    void OnDestroy() override;
    void SetCard();
    void Refresh();
    void OnPlay();
    void OnStop();
    void InitSound();
    void InitCardPlayerSound();
    void OnFinishedAudioDownload();
    Routine Delay();
    void IntervalCall();
    int GetNextIndex();
    QList<int> GetPlayList();
    void move(int step);
    void PlayVoice(bool isPlay);
    void endRecording();
    void OnStartRecord();
    void OnCompletedRecord(const AudioClipPtr& clip);
    void stopTimers();
    BasicCardInfoPtr current() const { return m_CardInfoList.value(m_CurrentIndex); }
    void applyShow();

    PlayerCards m_cards{this};
    MyCardPlayerOptionControl m_options{this};
    CardDescriptionControl m_description{this};
    CardPlayerSoundController m_sounds{this};
    std::shared_ptr<::Card> m_Card;
    QList<BasicCardInfoPtr> m_FilteredCardList;
    QList<BasicCardInfoPtr> m_CardInfoList;
    QList<int> m_PlayList;
    Routine m_delay;
    Routine m_interval;
    Routine m_recordCoolTime;
    Routine m_recordStop;
    int m_CurrentIndex = 0;
    int m_PlayedCardCount = 0;
    bool m_IsWaitng = false;
    bool m_IsSuffled = false;
    bool m_RecordButtonCoolTime = true;
    /// From the microphone's first sound, whereas the recorder holds the microphone from the record tap.
    bool m_isRecording = false;
    bool m_isReplaying = false;
    bool m_isClosing = false;
    bool m_hasRecording = false;
    bool m_playsOnReturn = false;
};
