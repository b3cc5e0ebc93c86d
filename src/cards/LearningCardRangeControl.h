#pragma once

#include "cards/DownloadCardRawImage.h"

enum class CardPlayerTabType;

/// What the range shows of its first or its last card.
class CardRangeEnd : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int number MEMBER m_number NOTIFY changed)
    Q_PROPERTY(QString word MEMBER m_word NOTIFY changed)
    Q_PROPERTY(bool pictureShown MEMBER m_isPictureShown NOTIFY changed)
    Q_PROPERTY(RawImage* image READ image CONSTANT)
public:
    using QObject::QObject;

    /// Without a card, the number alone.
    void show(int number, const BasicCardInfoPtr& card);
    RawImage* image() { return &m_image; }

signals:
    void changed();

private:
    DownloadCardRawImage m_image{this};
    int m_number = 0;
    QString m_word;
    bool m_isPictureShown = false;
};

/// Chooses a first and a last card with two handles and two arrows, and writes them into ReadyLearningInfo.
/// Call one Init(), then one SetSliderValue().
class LearningCardRangeControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int maximum READ maximum NOTIFY changed)
    Q_PROPERTY(int low MEMBER m_low NOTIFY changed)
    Q_PROPERTY(int high MEMBER m_high NOTIFY changed)
    Q_PROPERTY(Handle target MEMBER m_target NOTIFY changed)
    Q_PROPERTY(bool enabled MEMBER m_isEnabled NOTIFY changed)
    Q_PROPERTY(int playType READ playType NOTIFY changed)
    Q_PROPERTY(CardRangeEnd* first READ first CONSTANT)
    Q_PROPERTY(CardRangeEnd* last READ last CONSTANT)
public:
    enum class Handle { Low, High };
    Q_ENUM(Handle)

    using QObject::QObject;

    /// Runs over the positions, from 1, of a list of cards from any course.
    void Init(const QList<BasicCardInfoPtr>& cardList, bool showsCards = true);
    /// Runs over the indexes of the current course's cards: those due for that review, or those with that attribute.
    void Init(CardAttributeFlag type);
    /// Runs over the indexes of all the learner's cards. Only the card player's tab of cards has any.
    void Init(CardPlayerTabType type);

    /// Card indexes for the current course; positions from 0 for a list of cards.
    void SetSliderValue(int firstIndex, int lastIndex);
    void SetSliderValue() { OnChangeSlider(0, maximum()); }
    void IsEnable(bool isEnable);
    /// Lets the range be chosen again, unless it runs over one card or none and so has nothing to choose.
    void Enable() { IsEnable(m_values.size() > 1); }
    void SetActiveControl(bool active) { IsEnable(active); }

    Q_INVOKABLE void OnChangeSlider(int low, int high);
    /// The handle becomes the one that the arrows move, and goes as near to the position as the other lets it.
    Q_INVOKABLE void moveHandle(Handle handle, int position);
    Q_INVOKABLE void OnLeftArrow() { nudge(-1); }
    Q_INVOKABLE void OnRightArrow() { nudge(1); }
    Q_INVOKABLE void OnClickPlayType();

    const QList<int>& CardRangeIndexList() const { return m_values; }
    int StartIndex() const { return m_values.value(m_low); }
    int EndIndex() const { return m_values.value(m_high); }

    int maximum() const { return std::max(0, int(m_values.size()) - 1); }
    int playType() const;
    CardRangeEnd* first() { return &m_first; }
    CardRangeEnd* last() { return &m_last; }

signals:
    void changed();
    void rangeChosen();

private:
    void start(const QList<int>& values, const QList<BasicCardInfoPtr>& cards);
    void nudge(int step) { moveHandle(m_target, (m_target == Handle::Low ? m_low : m_high) + step); }

    QList<int> m_values;
    QList<BasicCardInfoPtr> m_cards; ///< One for each value, or none.
    CardRangeEnd m_first{this};
    CardRangeEnd m_last{this};
    int m_low = 0;
    int m_high = 0;
    Handle m_target = Handle::Low;
    bool m_isEnabled = false;
};
