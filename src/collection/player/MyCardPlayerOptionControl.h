#pragma once

#include "cards/LearningCardRangeControl.h"

/// What the card player shows and plays, kept for each learner and course.
struct CardPlayerOptionInfo {
    int CurrentCardIndex = 1;
    bool IsNative = true;
    bool IsInterpretation = true;
    bool IsPinyin = true;
    bool IsSentenceSound = true;
    bool IsVocaSound = false;
    bool IsRecordedSound = true;

    /// The defaults of a course: a course of words alone plays its words instead of sentences.
    static CardPlayerOptionInfo forCourse(bool isOnlyVoca);
    static CardPlayerOptionInfo fromJson(const QString& text, bool isOnlyVoca);
    QString toJson() const;
};

/// The card player's options: the range, repeating, shuffling, bookmarks only, the pause between cards, and what is
/// shown and played.
class MyCardPlayerOptionControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the card player makes its options")
    Q_PROPERTY(LearningCardRangeControl* range READ range CONSTANT)
    Q_PROPERTY(int playType READ playTypeValue NOTIFY changed)
    Q_PROPERTY(int interval READ Interval NOTIFY changed)
    Q_PROPERTY(bool shuffle MEMBER m_isShuffle NOTIFY changed)
    Q_PROPERTY(bool bookmark MEMBER m_isBookmark NOTIFY changed)
    Q_PROPERTY(bool bookmarkEnabled MEMBER m_isBookmarkEnabled NOTIFY changed)
    Q_PROPERTY(bool showSentence READ showSentence NOTIFY changed)
    Q_PROPERTY(bool showInterpretation READ showInterpretation NOTIFY changed)
    Q_PROPERTY(bool soundSentence READ soundSentence NOTIFY changed)
    Q_PROPERTY(bool soundVoca READ soundVoca NOTIFY changed)
    Q_PROPERTY(bool soundVocaEnabled MEMBER m_canPlayVoca NOTIFY changed)
    Q_PROPERTY(bool soundRecord READ soundRecord NOTIFY changed)
public:
    enum class PlayType { RepeatAll, RepeatOne, NoneRepeat };
    static constexpr std::array IntervalValues{0, 1, 3, 7};

    explicit MyCardPlayerOptionControl(QObject* parent);

    CardPlayerOptionInfo OptionInfo;
    PlayType playType() const { return m_PlayType; }
    int playTypeValue() const { return int(m_PlayType); }
    int Interval() const { return IntervalValues[m_IntervalIndex]; }
    bool isShuffle() const { return m_isShuffle; }
    bool isBookmark() const { return m_isBookmark; }

    void Init(const QList<BasicCardInfoPtr>& cardList);
    void LoadOption();
    void SaveOption() const;
    /// Moves the toggle alone.
    void setBookmark(bool value);
    void setBookmarkEnabled(bool enabled);

    Q_INVOKABLE void OnToggleShowSentence(bool value);
    Q_INVOKABLE void OnToggleShowInterpretation(bool value);
    Q_INVOKABLE void OnToggleSoundSentence(bool value);
    Q_INVOKABLE void OnToggleSoundVoca(bool value);
    Q_INVOKABLE void OnToggleSoundRecord(bool value);
    Q_INVOKABLE void OnToggleShuffle(bool value);
    Q_INVOKABLE void OnToggleBookmark(bool value);
    Q_INVOKABLE void OnClickRepeat();
    Q_INVOKABLE void OnClickInterval();

    LearningCardRangeControl* range() { return &m_range; }
    bool showSentence() const { return OptionInfo.IsNative; }
    bool showInterpretation() const { return OptionInfo.IsInterpretation; }
    bool soundSentence() const { return OptionInfo.IsSentenceSound; }
    /// The word sound plays only where the list has words to play.
    bool soundVoca() const { return m_canPlayVoca && OptionInfo.IsVocaSound; }
    bool soundRecord() const { return OptionInfo.IsRecordedSound; }

signals:
    void changed();
    void showChanged();
    /// The learner asked for the bookmarked cards alone, or for all again.
    void bookmarkChosen(bool bookmark);

private:
    void changeOption(bool CardPlayerOptionInfo::* member, bool value);

    LearningCardRangeControl m_range{this};
    PlayType m_PlayType = PlayType::RepeatAll;
    int m_IntervalIndex = 1;
    bool m_isShuffle = false;
    bool m_isBookmark = false;
    bool m_isBookmarkEnabled = true;
    bool m_canPlayVoca = false;
};
