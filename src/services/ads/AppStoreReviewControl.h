#pragma once

#include <QObject>

/// Asks for a store review at a few levels, and claims its reward when the learner comes back. Home owns one.
class AppStoreReviewControl : public QObject {
public:
    explicit AppStoreReviewControl(QObject* parent = nullptr);

    /// Shows the prompt if it is due.
    void Check();
    void OpenReviewURL();

private:
    void claimReward();

    bool m_isReviewWriting = false;
};
