#include "server/Call.h"

namespace Server {

Call::Call(Database& database, const Listeners& listeners, const SessionToken& sessionToken, ContentLocation content,
           SlowResults* slowResults, Client client)
    : db(database),
      session(database, sessionToken),
      content(std::move(content)),
      m_listeners(listeners),
      m_slowResults(slowResults),
      m_client(std::move(client)) {}

namespace {

QByteArray allowanceKey(Allowance kind) {
    return "allowance " + QByteArray::number(int(kind));
}

} // namespace

/// The allowance is taken as it is checked, before the work that spends it: requests sent at once, each of which
/// found one left, would otherwise all go on. A request run again has what it took the first time.
void Call::takeAllowance(Allowance kind) {
    if (!m_client.allowances)
        return;
    if (!once(allowanceKey(kind), [&] { return m_client.allowances->take(kind, m_client.address); }))
        throw Refusal{Status::TooMany};
}

void Call::giveBackAllowance(Allowance kind) {
    if (!m_client.allowances)
        return;
    once(allowanceKey(kind) + " given back", [&] {
        m_client.allowances->giveBack(kind, m_client.address);
        return true;
    });
}

Learner& Call::me() {
    Learner* const signedIn = learner(session.learnerId());
    if (!signedIn || !session.isSignedIn())
        throw Refusal{Status::Unauthorized};
    return *signedIn;
}

Learner* Call::learner(LearnerId id) {
    if (!m_learners.contains(id)) {
        const std::optional<Learner> stored = Learners::load(db, id);
        if (!stored)
            return nullptr;
        m_learners[id] = {*stored, *stored};
        // The signed-in learner is in the course that this device went to, whatever another of theirs went to since.
        if (id == session.learnerId() && session.course()) {
            m_learners[id].deviceCourse = ContentsType(*session.course());
            m_learners[id].current.course = *m_learners[id].deviceCourse;
        }
    }
    return &m_learners[id].current;
}

Learner* Call::learner(const QByteArray& guid) {
    const auto id = db.value<LearnerId>("SELECT id FROM learners WHERE guid = ?", guid);
    return id ? learner(*id) : nullptr;
}

void Call::chooseCourse(ContentsType course) {
    me().course = course;
    m_learners[session.learnerId()].deviceCourse.reset();
    session.setCourse(int(course));
}

/// The account's row keeps its own course unless one was chosen: this device's course is this device's alone.
void Call::saveLearners() {
    for (auto& [id, loaded] : m_learners) {
        Learner row = loaded.current;
        if (loaded.deviceCourse && row.course == *loaded.deviceCourse)
            row.course = loaded.stored.course;
        if (row != loaded.stored)
            Learners::save(db, row);
        loaded.stored = row;
    }
}

} // namespace Server
