#pragma once

#include "engine/GenericMonoSingleton.h"

#include <QJsonObject>

struct HttpResponse;

/// Settings that the service can change without an update. Each has a built-in default, and there is one fetch a run.
class RemoteConfigManager : public QObject, public GenericMonoSingleton<RemoteConfigManager> {
    Q_OBJECT
public:
    static constexpr bool KeepAcrossScenes = true;

    /// The names are the service's keys, misspellings included.
    enum class KeyType {
        OS,
        FRIENDS_INVITE,
        SAVE_SPEAKING_DATA,
        SHOW_SPEAKING_COLLECT_POPUP,
        SPEAKING_EQUAL_RATE,
        ENABLE_PRIVACY_REGIST,
        RECOMMAND_CONTENTS,
        RECOMMAND_CONTENTS2,
        TUTORIAL_CLOUD_SPEAKING,
        SURVEY_VEDIO_INFO,
        RECOMMAND_DEFAULT,
        TUTORIAL_JUMPSTART,
        TUTORIAL_SURVEY,
        JYR_GLOBAL_RECOMMAND_CONTENTS,
        QEL_GLOBAL_RECOMMAND_CONTENTS,
        QEL_KOREA_RECOMMAND_CONTENTS,
        QEL_JAPAN_RECOMMAND_CONTENTS,
        JYR_GLOBAL_RECOMMAND_CONTENTS_VER2,
        QEL_GLOBAL_RECOMMAND_CONTENTS_VER2,
        QEL_KOREA_RECOMMAND_CONTENTS_VER2,
        QEL_JAPAN_RECOMMAND_CONTENTS_VER2,
        QEL_KOREA_RECOMMAND_CONTENTS_VER3,
        QEL_JAPAN_RECOMMAND_CONTENTS_VER3,
        QEL_GLOBAL_RECOMMAND_CONTENTS_VER3,
        JYR_GLOBAL_RECOMMAND_CONTENTS_VER3,
        QEL_KOREA_RECOMMAND_CONTENTS_VER4,
        ENABLE_WEB_RENDING,
        MANAGE_FRIEND_FEED_ENABLE_PERCENT,
        WAKEUP_FRIEND_FEED_ENABLE_DAYS,
        TUTORIAL_APPGUIDE,
        TUTORIAL_FEEDBACK_RETRY_RATE,
        SHOP_RENDING_PAGE_URL,
        SHOP_RENDING_PAGE_URL_LIST,
        ENABLE_SHOP_WEB_RENDING,
        FREEUSER_ADD_FRIENDS_ROOM_MAX_COUNT,
        ENABLE_LEARNING_FEEDBACK,
        FIRST_LEARNING_LIMIT_CARD_COUNT,
        ENABLE_PATCHER,
        BOOTCAMP_REVIEW_LEARNING,
        KEEP_STUDY_RATE,
        MIN_COMBOREVIVABLE_COUNT,
        KEEP_PLAY_RATE,
        ENABLE_RECOMMENDFRIENDSPOPUP_FRIENDSCOUNT,
        ENABLE_RECOMMENDFRIENDSPOPUP_LEVEL,
        ENABLE_RECOMMENDFRIENDSPOPUP_PERCENT,
        ENABLE_QUIZQUIZ_IN_BOOTCAMP,
        BETA_EXP_URL,
        BETA_EXP_ENABLE,
        BETA_EXP_LIMIT,
        PT_QUESTION_COUNT,
        SURVEY_DATA_ENGLISH_KOREA,
        SURVEY_DATA_ENGLISH_JAPAN,
        SURVEY_DATA_ENGLISH_GLOBAL,
        SURVEY_DATA_KOREAN_GLOBAL,
        DEEPSPEECH_FACTOR,
        BOOTCAMP_PLAY_CARD_COUNT,
        SURVEY_DATA_ENGLISH_KOREA_EDITOR,
        LAB_SENTENCE_CARD_INDEXES,
        PRON_SCORE,
        POOR_WORD_SCORE,
        WORD_SCORE_DIVISION,
        SPEECH_UNDERLINE_CUTLINE,
        ENABLE_AZURE,
        START_LEVEL_TEST_DIFFICULTY,
        LEVEL_TEXT_QUESTION_COUNT,
        SHOP_LANDING_PAGE_URL,
        SPEAKING_NOISE_MIN,
        TEST_EXTRA_TIME,
        BOARD_FREE_LIMIT_LEVEL,
        COURSELIST_CONFIG,
        SURVEY_DATA_KOREAN_GLOBAL_EDITOR,
    };
    Q_ENUM(KeyType)

    RemoteConfigManager();

    /// Starts the fetch.
    void InitializeFirebase();
    /// Whether the fetched values are in force.
    bool IsCompleted() const { return m_isCompleted; }
    /// Whether the fetch is over, even if it failed or timed out. This is what start-up waits for.
    bool isSettled() const { return m_isSettled; }

    // A value that is absent or of another kind reads as empty, false or 0.
    QString GetStringValue(KeyType key) const;
    QString GetStringValue(const QString& key) const;
    bool GetBoolValue(KeyType key) const;
    bool GetBoolValue(const QString& key) const;
    int GetIntValue(KeyType key) const;
    double GetDoubleValue(KeyType key) const;

    /// Takes the fetch's answer: a JSON object whose values replace the defaults that they name.
    void onFetched(const HttpResponse& response);

private:
    void activate(const QJsonObject& values);

    QHash<QString, QString> m_values;
    bool m_isCompleted = false;
    bool m_isSettled = false;
};
