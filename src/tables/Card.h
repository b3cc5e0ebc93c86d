#pragma once

#include "protocol/Common.h"

#include <QJsonValue>
#include <QMap>

#include <memory>
#include <optional>

/// One learning item of a course, as the content network holds it.
struct Card {
    /// One chunk of the sentence, with the wrong chunks that are offered beside it.
    struct Example {
        QString correctExample;
        QStringList wrongExamples;
    };

    struct Explanation {
        /// The title of the tip that holds the card's expression, "words = meaning". Screens show it in the learner's
        /// language.
        static constexpr auto ExpressionTitle = "Expression";

        QString type;
        QString title;
        QJsonValue content;
    };

    struct PreviewInfo {
        QString title;
        QString message;
        QString descriptionTitle;
        QString description;
        QString descriptionImageUrl;
    };

    struct ExtraInfo {
        QStringList hints;
        QString explanation;
    };

    /// One line of the card's conversation.
    struct Dialog {
        QString avatar;
        QString sentence;
        QString interpretation;
        bool testing = false;
        bool user = false;            ///< The learner speaks this line.
        QMap<QString, QString> sound; ///< Addresses by speed: "origin", "fast" and "slow".
    };

    /// Nothing if the text is not a JSON object. Missing members stay empty.
    static std::optional<Card> fromJson(const QByteArray& json);

    /// The chunks of a level, or null. The third level shares the second's.
    const QList<Example>* GetExampleList(AnswerLevel answerLevel) const;
    const Example* GetExample(AnswerLevel answerLevel, int exampleIndex) const;
    int GetExampleCount(AnswerLevel answerLevel) const;
    /// Whether the sentence comes in chunks at the first level, the ones that are put together to answer it. A card
    /// without them has nothing for the sentence games to ask.
    bool hasSentenceChunks() const { return GetExampleCount(AnswerLevel::Level1) > 0; }

    int cardIndex = 0;
    ContentsType contentsType{};
    QString sentence;
    QString sentenceInterpret;
    QMap<AnswerLevel, QList<Example>> sentenceExamples;
    QList<Explanation> explanations;
    QList<PreviewInfo> previews;
    QString keyExpression;
    QString previewVideoUrl;
    QString cardImageUrl;
    QString voiceUrl;
    QString vocaVoiceUrl;
    QString vocabulary;
    QString vocaInterpret;
    QString keyVocabulary;
    QStringList vocaMeaningWrongExamples;
    QStringList vocaWrongExamples;
    QString vocaPronunciation;
    QString sentencePronunciation;
    ExtraInfo sentenceHints;
    QList<Dialog> dialog;
};
