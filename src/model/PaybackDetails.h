#pragma once

#include <QString>

/// The contact and refund-account details that the learner typed for the study-and-refund event, kept with the
/// credentials, never in the plain preferences, and forgotten at sign-out. Nothing logs them.
struct PaybackDetails {
    QString email;
    QString phone;
    QString bank; ///< The chosen bank's name.
    QString bankAccountNum;
    QString bankAccountName;

    bool operator==(const PaybackDetails&) const = default;

    /// The signed-in learner's; empty for anyone else's, or if none were kept.
    static PaybackDetails load();
    /// Kept for the signed-in learner.
    static void save(const PaybackDetails& details);
    static void clear();
};
