#include "speech/recording/VoiceRecordPlayer.h"

#include "core/ObjectIdUtil.h"
#include "model/MyAccount.h"
#include "protocol/Common.h"
#include "speech/recording/SaveWav.h"

namespace {

constexpr float TrimVolume = 0.02f;
/// A recording of no more seconds than this is not worth a file.
constexpr double TooShort = 0.3;

} // namespace

bool VoiceRecordPlayer::Record(::ContentsType contentsType, int cardIndex, bool isTrim) {
    ContentsType = contentsType;
    CardIndex = cardIndex;
    return Record(isTrim);
}

bool VoiceRecordPlayer::Record(bool isTrim) {
    IsTrim = isTrim;
    return AudioRecorder.StartRecording();
}

VoiceRecordPlayer::Saved VoiceRecordPlayer::Save(AudioClipPtr clip, const QString& extraKey) {
    if (IsTrim) // Null if nothing in it is loud enough to be the learner's voice.
        clip = SaveWav::TrimSilenceOrNull(clip, TrimVolume);
    if (!clip)
        return {};
    RecordedAudioClip = clip;
    if (clip->length() <= TooShort)
        return {clip, true};

    const auto course = ContentsType == ::ContentsType::None ? MyAccount::CurrentContentsType() : ContentsType;
    const QString name = FileName(course, CardIndex, extraKey);
    const bool isWritten = SaveWav::Save(name, *clip);
    if (!isWritten)
        qWarning().noquote() << "The recording could not be saved:" << name;
    return {clip, isWritten};
}

bool VoiceRecordPlayer::Load(::ContentsType contentsType, int cardIndex, const QString& extraKey) {
    const QString name = FileName(contentsType, cardIndex, extraKey);
    bool holdsNoSound = false;
    if (const AudioClipPtr clip = SaveWav::Load(name, &holdsNoSound)) {
        RecordedAudioClip = clip;
        return true;
    }
    if (!SaveWav::Exist(name))
        return false;
    // The voice of another card does not stand for it. A file that holds no sound, as one cut short, is given up; one
    // that cannot be read just now stays for another time.
    RecordedAudioClip.reset();
    if (holdsNoSound && SaveWav::Delete(name))
        qWarning().noquote() << "The recording could not be read, and was removed:" << name;
    return false;
}

bool VoiceRecordPlayer::Exist(::ContentsType contentsType, int cardIndex, const QString& extraKey) const {
    return SaveWav::Exist(FileName(contentsType, cardIndex, extraKey));
}

QString VoiceRecordPlayer::FolderName() {
    // Each learner on the device has a folder of their own, so that nobody hears another's voice as theirs.
    const QByteArray learner = MyAccount::UserGUID();
    return learner.isEmpty() ? QString() : ObjectIdUtil::ToHexString(learner);
}

QString VoiceRecordPlayer::FileName(::ContentsType contentsType, int cardIndex, const QString& extraKey) const {
    const QString folder = FolderName();
    if (folder.isEmpty())
        return {};
    const QString name =
        folder + '/' + enumName(contentsType) + '_' + QString::number(cardIndex < 1 ? CardIndex : cardIndex);
    return extraKey.isEmpty() ? name : name + '_' + extraKey;
}

void VoiceRecordPlayer::Play(bool isLoop, double delay) {
    AudioPlayer.output().setLoop(isLoop);
    AudioPlayer.StartPlaying(RecordedAudioClip, delay);
}

void SavedRecordings::load(ContentsType contentsType, int cardIndex) {
    if (auto& player = VoiceRecordPlayer::Instance(); player.Exist(contentsType, cardIndex))
        player.Load(contentsType, cardIndex);
}

void SavedRecordings::forgetLearner() {
    SaveWav::DeleteFolder(VoiceRecordPlayer::FolderName());
}

AudioClipPtr SavedRecordings::currentClip() const {
    return VoiceRecordPlayer::Instance().RecordedAudioClip;
}
