#include "collection/player/Popup_UGUI_MyCardPlayer.h"

#include "collection/MyCardPage.h"
#include "collection/MyStudyPage.h"
#include "content/HTTPDownloader.h"
#include "core/Random.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "model/UserCardProcessor.h"
#include "operations/Etc.h"
#include "operations/Log.h"
#include "operations/Quest.h"
#include "protocol/Common.h"
#include "protocol/Etc.h"
#include "services/analytics/AnalyticsManager.h"
#include "speech/recording/MicrophonePermission.h"
#include "speech/recording/VoiceRecordPlayer.h"
#include "tables/Card.h"
#include "tables/UtilContents.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/sound/SoundController.h"

namespace {

/// Before a card's sounds, and after them on top of the learner's pause.
constexpr double LeadIn = 0.1;
constexpr double AfterSounds = 0.2;
constexpr double RecordCoolTime = 3;
constexpr double RecordStopDelay = 1.5;
constexpr int CardsBetweenConnectionChecks = 10;

} // namespace

// The rows drawn for the cells may outlast the player by a frame: the cells go after them, not with it.
PlayerCards::~PlayerCards() {
    letGoAtFrameEnd(m_cells);
}

void PlayerCards::show(const QList<BasicCardInfoPtr>& cards) {
    beginResetModel();
    const QList<MyCardListItem*> before = std::exchange(m_cells, {});
    for (int index = 0; index < cards.size(); ++index) {
        auto* cell = new MyCardListItem(cards[index], this);
        cell->Init(index + 1, true);
        m_cells.append(cell);
    }
    endResetModel();
    // The carousel has dropped the rows of the cells before, which go after this; the cells go after them.
    letGoAtFrameEnd(before);
}

int PlayerCards::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_cells.size());
}

QVariant PlayerCards::data(const QModelIndex& index, int) const {
    return QVariant::fromValue(m_cells[index.row()]);
}

Popup_UGUI_MyCardPlayer::Popup_UGUI_MyCardPlayer() {
    connect(&m_options, &MyCardPlayerOptionControl::bookmarkChosen, this, [this](bool bookmark) {
        if (IsPlaying)
            m_options.setBookmark(IsBookmark);
        else
            SetBookmark(bookmark);
    });
    connect(&m_options, &MyCardPlayerOptionControl::showChanged, this, &Popup_UGUI_MyCardPlayer::applyShow);
}

void Popup_UGUI_MyCardPlayer::InitInstance() {
    top()->Init(true, false, true);
    if (SoundController::Exists())
        SoundController::Instance().BgmSoundFade(SoundController::FadeType::FadeOut);
    Packet::Quest::UpdateQuestProgressValueNtf(QuestCompleteType::Guide_CardAutoPlayer);
    Packet::Etc::PlaceVisitNtf("cardPlayer");
    VoiceRecordPlayer& recorder = VoiceRecordPlayer::Instance();
    connect(&recorder.AudioRecorder, &AudioRecorder::OnRecordingStart, this, &Popup_UGUI_MyCardPlayer::OnStartRecord);
    connect(&recorder.AudioRecorder, &AudioRecorder::OnRecordingEnd, this, &Popup_UGUI_MyCardPlayer::OnCompletedRecord);

    // A playback holds its card while the game is away, as the pause button holds it, and goes on when it is back.
    // A recording ends there and a replay of it stops; what it heard is kept, for the learner's voice button.
    connect(&Engine::instance(), &Engine::paused, this, [this] {
        endRecording();
        if (m_isReplaying)
            PlayVoice(false);
        if (IsPlaying && !IsPause && !m_isReplaying) {
            OnPlay();
            m_playsOnReturn = true;
        }
    });
    connect(&Engine::instance(), &Engine::resumed, this, [this] {
        if (std::exchange(m_playsOnReturn, false) && IsPlaying && IsPause)
            OnPlay();
    });
}

void Popup_UGUI_MyCardPlayer::Init(const QList<BasicCardInfoPtr>& cardInfos, bool isBookmark) {
    m_FilteredCardList = cardInfos;
    IsBookmark = !isBookmark;
    m_options.setBookmark(isBookmark);
    if (!SetBookmark(isBookmark) && IsBookmark != isBookmark)
        SetCard();
}

bool Popup_UGUI_MyCardPlayer::SetBookmark(bool bookmark) {
    bool result = false;
    if (bookmark) {
        QList<BasicCardInfoPtr> marked;
        for (const BasicCardInfoPtr& card : m_FilteredCardList) {
            if (UserCardProcessor::GetCardAttributeFlag(card, CardAttributeFlag::Bookmark))
                marked.append(card);
        }
        if (marked.isEmpty()) {
            Popup_ToastMessage::showString("bookmarkempty");
            m_options.setBookmark(false);
        } else {
            m_CardInfoList = marked;
            result = true;
        }
    } else {
        m_CardInfoList = m_FilteredCardList;
    }
    if (result != IsBookmark) {
        IsBookmark = result;
        SetCard();
    }
    return result;
}

void Popup_UGUI_MyCardPlayer::SetCard() {
    m_options.Init(m_CardInfoList);
    m_cards.show(m_CardInfoList);
    m_CurrentIndex = -1;
    OnCenter(0);
}

void Popup_UGUI_MyCardPlayer::applyShow() {
    m_description.ShowSentence(m_options.showSentence());
    m_description.ShowInterpretation(m_options.showInterpretation());
}

/// A record that arrives for a card no longer current is dropped.
void Popup_UGUI_MyCardPlayer::OnCenter(int index) {
    if (IsPlaying && IsPause)
        OnStop();
    if (index < 0 || index >= m_CardInfoList.size())
        return;
    m_CurrentIndex = index;
    emit changed();
    const BasicCardInfoPtr info = current();
    HTTPDownloader::Instance().RequestCard(
        info->cardDBUrl, {this, [this, info](const std::shared_ptr<::Card>& card) {
                              if (current() != info)
                                  return;
                              if (!card) {
                                  // The last card's words must not stand under this one.
                                  m_Card = nullptr;
                                  m_description.Init(QString(), QString());
                                  Popup_ToastMessage::showString("mycard_card_failed");
                                  Refresh();
                                  return;
                              }
                              m_Card = card;
                              m_description.Init(*card, !UtilContents::IsOnlyVoca(card->contentsType));
                              applyShow();
                              Refresh();
                          }});
    Refresh();
}

void Popup_UGUI_MyCardPlayer::Refresh() {
    const BasicCardInfoPtr info = current();
    VoiceRecordPlayer& recorder = VoiceRecordPlayer::Instance();
    m_hasRecording = info && recorder.Exist(info->contentsType, info->cardIndex);
    if (m_hasRecording && !IsPlaying)
        m_hasRecording = recorder.Load(info->contentsType, info->cardIndex);
    emit changed();
}

void Popup_UGUI_MyCardPlayer::OnClickPlay() {
    OnPlay();
}

void Popup_UGUI_MyCardPlayer::OnClickStop() {
    if (IsPlaying)
        OnStop();
}

// A playback would sound over a recording, from its tap on, even before the microphone has been heard.
void Popup_UGUI_MyCardPlayer::OnPlay() {
    if (holdsMicrophone() || m_CardInfoList.isEmpty())
        return;
    if (!IsPlaying) {
        Device::Instance().setKeepScreenAwake(true);
        LearningCardRangeControl& range = *m_options.range();
        if (m_CurrentIndex < range.StartIndex() - 1 || m_CurrentIndex >= range.EndIndex() || m_PlayedCardCount == 0)
            m_CurrentIndex = range.StartIndex() - 1;
        m_PlayList = GetPlayList();
        IsPlaying = true;
        IsPause = false;
        range.IsEnable(false);
        m_options.setBookmarkEnabled(false);
        InitSound();
        emit changed();
        return;
    }
    if (IsPause) {
        IsPause = false;
        if (m_IsWaitng)
            IntervalCall();
        else
            m_sounds.audioSource().UnPause();
    } else {
        IsPause = true;
        m_sounds.Pause();
        if (m_IsWaitng)
            m_interval.stop();
    }
    emit changed();
}

void Popup_UGUI_MyCardPlayer::stopTimers() {
    m_delay.stop();
    m_interval.stop();
    m_IsWaitng = false;
}

void Popup_UGUI_MyCardPlayer::OnStop() {
    Device::Instance().setKeepScreenAwake(false);
    stopTimers();
    m_sounds.Stop();
    IsPlaying = false;
    m_options.range()->Enable();
    m_options.setBookmarkEnabled(true);
    Refresh();
    MyStudyDoors::get().refreshHomeTopBar();
}

void Popup_UGUI_MyCardPlayer::InitSound() {
    emit changed();
    OnCenter(m_CurrentIndex);
    InitCardPlayerSound();
    const CardPlayerOptionInfo& option = m_options.OptionInfo;
    if (m_options.soundVoca() || option.IsSentenceSound || option.IsRecordedSound)
        ++m_PlayedCardCount;
}

void Popup_UGUI_MyCardPlayer::InitCardPlayerSound() {
    m_sounds.Init(current(), CardPlayerTabType::CardReview, {this, &Popup_UGUI_MyCardPlayer::OnFinishedAudioDownload});
}

/// The course's own clip must be there before the card plays; a card whose sound never comes is passed over.
void Popup_UGUI_MyCardPlayer::OnFinishedAudioDownload() {
    const BasicCardInfoPtr info = current();
    const bool isOnlyVoca = info && UtilContents::IsOnlyVoca(info->contentsType);
    if (!(isOnlyVoca ? m_sounds.VocaClip() : m_sounds.SentenceClip()) && !m_sounds.IsDownloaded()) {
        InitCardPlayerSound();
        return;
    }
    m_delay = Delay();
}

/// A pause while the card's sounds load, or before they start, holds them back until the learner resumes.
Routine Popup_UGUI_MyCardPlayer::Delay() {
    co_await seconds(LeadIn);
    co_await until([this] { return !IsPause; });
    const BasicCardInfoPtr info = current();
    const bool isOnlyVoca = UtilContents::IsOnlyVoca(info->contentsType);
    const CardPlayerOptionInfo& option = m_options.OptionInfo;
    const bool hasVoice = option.IsRecordedSound &&
                          VoiceRecordPlayer::Instance().Exist(info->contentsType, info->cardIndex) &&
                          VoiceRecordPlayer::Instance().Load(info->contentsType, info->cardIndex);
    m_sounds.onFinished = {this, [this] {
                               m_IsWaitng = true;
                               if (!IsPause)
                                   m_interval =
                                       after(this, m_options.Interval() + AfterSounds, [this] { IntervalCall(); });
                           }};
    m_sounds.Play(m_options.soundVoca(), option.IsSentenceSound && !isOnlyVoca, hasVoice, 0, false, false);
    if (m_PlayedCardCount % CardsBetweenConnectionChecks == 0) {
        Packet::Etc::RedundantConnectCheckReq({this, [this](const auto& answer) {
                                                   if (!*answer->diffAccountConnect)
                                                       return;
                                                   if (IsPlaying)
                                                       OnStop();
                                                   Popup_UGUI_MessageBox::DoubleConnect();
                                               }});
    }
}

void Popup_UGUI_MyCardPlayer::IntervalCall() {
    const int next = GetNextIndex();
    if (next < 0) {
        OnStop();
        return;
    }
    m_IsWaitng = false;
    m_CurrentIndex = next;
    InitSound();
}

QList<int> Popup_UGUI_MyCardPlayer::GetPlayList() {
    const LearningCardRangeControl& range = *m_options.range();
    QList<int> list;
    for (int position = range.StartIndex() - 1; position <= range.EndIndex() - 1; ++position)
        list.append(position);
    m_IsSuffled = m_options.isShuffle();
    if (m_IsSuffled)
        Random::shuffle(list);
    return list;
}

int Popup_UGUI_MyCardPlayer::GetNextIndex() {
    using PlayType = MyCardPlayerOptionControl::PlayType;
    if (m_options.playType() == PlayType::RepeatOne)
        return m_CurrentIndex;
    if (m_options.isShuffle() && !m_IsSuffled) {
        Random::shuffle(m_PlayList);
        m_PlayList.removeOne(m_CurrentIndex);
        m_PlayList.prepend(m_CurrentIndex);
        m_IsSuffled = true;
    } else if (!m_options.isShuffle() && m_IsSuffled) {
        std::ranges::sort(m_PlayList);
        m_IsSuffled = false;
    }
    const auto place = m_PlayList.indexOf(m_CurrentIndex);
    const bool playsOnce = m_options.playType() == PlayType::NoneRepeat;
    // A card that is not in the list gives no place to go on from: playing once, that ends the playback.
    if (place < 0 && playsOnce)
        return -1;
    if (place + 1 < m_PlayList.size())
        return m_PlayList[place + 1];
    if (playsOnce || m_PlayList.isEmpty())
        return -1;
    return m_PlayList.first();
}

/// While a playback runs, previous and next go on playing from the card moved to, within the chosen range: at
/// its ends they play the current card again. Paused, they end the playback.
void Popup_UGUI_MyCardPlayer::move(int step) {
    if (IsPlaying && IsPause)
        OnStop();
    const bool isRunning = IsPlaying && !IsPause;
    if (isRunning) {
        m_sounds.Stop();
        stopTimers();
    }
    const int target = m_CurrentIndex + step;
    const bool allowed = isRunning ? m_PlayList.contains(target) : target >= 0 && target < m_CardInfoList.size();
    if (allowed) {
        if (isRunning)
            m_CurrentIndex = target;
        else
            OnCenter(target);
    }
    if (isRunning)
        InitSound();
}

void Popup_UGUI_MyCardPlayer::OnClickRecord() {
    // Without the microphone the tap only explains why it is needed and asks for it.
    if (!MicrophonePermission::isGranted()) {
        MicrophonePermission::ask({});
        return;
    }
    if (!m_RecordButtonCoolTime || IsPlaying)
        return;
    m_RecordButtonCoolTime = false;
    m_recordCoolTime = after(this, RecordCoolTime, [this] { m_RecordButtonCoolTime = true; });
    VoiceRecordPlayer& recorder = VoiceRecordPlayer::Instance();
    if (m_isRecording) {
        m_recordStop = after(this, RecordStopDelay, [] { VoiceRecordPlayer::Instance().StopRecord(); });
        return;
    }
    const BasicCardInfoPtr info = current();
    if (!info)
        return;
    if (!recorder.Record(info->contentsType, info->cardIndex, true)) {
        // A second tap before the first recording was heard stops it without its end: the switch follows the hold.
        m_options.setBookmarkEnabled(!holdsMicrophone());
        Popup_ToastMessage::showString("shadowing_not_support");
        return;
    }
    // The list holds still from the tap until the recording ends: a recording belongs to its card.
    m_options.setBookmarkEnabled(false);
    emit changed();
    AnalyticsManager::Instance().logUserAction("Record Shadowing", {{"Where", "CardPlayer"}});
    Packet::Log::ShadowingLogNtf(info->contentsType, info->cardIndex);
}

bool Popup_UGUI_MyCardPlayer::holdsMicrophone() const {
    return VoiceRecordPlayer::Instance().AudioRecorder.holdsMicrophone();
}

/// What a recording under way has heard is kept; from the record tap on, even before the microphone has been heard.
/// Without one the recorder's stop does nothing.
void Popup_UGUI_MyCardPlayer::endRecording() {
    m_recordStop.stop();
    VoiceRecordPlayer::Instance().StopRecord();
}

void Popup_UGUI_MyCardPlayer::OnStartRecord() {
    m_isRecording = true;
    IsPlaying = false;
    IsPause = false;
    emit changed();
}

void Popup_UGUI_MyCardPlayer::OnCompletedRecord(const AudioClipPtr& clip) {
    m_isRecording = false;
    IsPlaying = false;
    IsPause = false;
    m_options.setBookmarkEnabled(true);
    emit changed();
    const BasicCardInfoPtr info = current();
    const auto saved = VoiceRecordPlayer::Instance().Save(clip);
    if (clip && !saved.clip) {
        if (!m_isClosing)
            Popup_ToastMessage::showString("result_of_speaking_nosound");
    } else if (saved.isKept && info && VoiceRecordPlayer::Instance().Exist(info->contentsType, info->cardIndex)) {
        m_hasRecording = true;
        if (!Engine::instance().isPaused() && !m_isClosing)
            PlayVoice(true);
    }
}

/// A replay counts as playing: the options that a playback locks stay locked meanwhile.
void Popup_UGUI_MyCardPlayer::PlayVoice(bool isPlay) {
    m_isReplaying = isPlay;
    IsPlaying = isPlay;
    m_options.setBookmarkEnabled(!isPlay);
    if (isPlay) {
        m_sounds.onFinished = {this, [this] { PlayVoice(false); }};
        m_sounds.Play(false, false, true, 0, false, false);
    } else {
        m_sounds.Stop();
    }
    emit changed();
}

void Popup_UGUI_MyCardPlayer::OnDestroy() {
    // However the player closes, a recording ends with it: what it heard is kept, and nothing plays it back.
    m_isClosing = true;
    endRecording();
    if (IsPlaying)
        OnStop();
    if (SoundController::Exists())
        SoundController::Instance().BgmSoundFade(SoundController::FadeType::FadeIn);
    Device::Instance().setKeepScreenAwake(false);
    m_options.SaveOption();
    if (m_PlayedCardCount > 0)
        Packet::Log::CountLogNtf("cardPlayer", m_PlayedCardCount);
    disconnect(&VoiceRecordPlayer::Instance().AudioRecorder, nullptr, this, nullptr);
    Packet::Quest::UpdateQuestProgressValueNtf(QuestCompleteType::SevenDays_CardAutoPlayer);
}
