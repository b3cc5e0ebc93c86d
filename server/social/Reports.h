#pragma once

#include <QByteArray>
#include <QString>

namespace Server::Reports {

/// Announced when a learner reports a writing that is not a guestbook's: the domain that keeps writings of that kind
/// says whether it has this one, and keeps that this learner reported it, so that it comes back marked.
struct WritingReported {
    QString kind;
    QByteArray writing;
    bool found = false;
};

} // namespace Server::Reports
