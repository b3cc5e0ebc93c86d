#include "server/Service.h"

#include "server/accounts/Items.h"
#include "server/accounts/Secrets.h"
#include "server/http/StaticContent.h"
#include "server/progress/DailyGoal.h"
#include "server/progress/UserCards.h"
#include "tables/BuiltInTables.h"

namespace Server {

Service::Service(const QString& databasePath, QString contentFolder, bool isDevelopment)
    : m_contentFolder(std::move(contentFolder)), m_db(databasePath), m_router(m_db, isDevelopment) {
    Secrets::initialise();
    TableManager::readBuiltInTables();
    Transaction transaction(m_db);
    Learners::createTables(m_db);
    Session::createTables(m_db);
    Items::createTables(m_db);
    UserCards::createTables(m_db);
    DailyGoal::createTables(m_db);
    serveAllDomains(m_router);
    transaction.commit();
}

Service::Reply Service::answer(const Request& request) {
    try {
        return route(request);
    } catch (const Refusal& refusal) {
        return {refusal.status};
    } catch (const std::exception& error) {
        qWarning() << request.path << "failed:" << error.what();
        return {Status::Failed};
    }
}

Service::Reply Service::route(const Request& request) {
    if (const auto operation = m_router.findOperation(request.path.mid(1)); operation && request.isPost) {
        return transact(request, [&](Call& call) {
            if (operation->access == Router::Access::SignedIn && !call.session.isSignedIn())
                throw Refusal{Status::Unauthorized};
            return Page{operation->answer(call, request.body), "application/x-thrift"};
        });
    }
    if (const Router::PageHandler handler = m_router.findPage(request.path)) {
        Reply reply = transact(request, [&](Call& call) { return handler(call, request); });
        if (reply.status != Status::NotFound)
            return reply;
    }
    if (!request.isPost && request.path.startsWith(ContentPath + '/')) {
        if (auto file = readContentFile(m_contentFolder, request.path.mid(ContentPath.size()))) {
            fillInContentUrl(*file, request.contentUrl);
            return {.page = *file};
        }
    }
    return {Status::NotFound};
}

Service::Reply Service::transact(const Request& request, const std::function<std::optional<Page>(Call&)>& work) {
    const std::scoped_lock lock(m_mutex);
    Transaction transaction(m_db);
    Call call(m_db, m_router.listeners(), request.sessionToken, {m_contentFolder, request.contentUrl});
    const std::optional<Page> page = work(call);
    if (!page)
        return {Status::NotFound};
    call.saveLearners();
    transaction.commit();

    Reply reply{.page = *page};
    if (call.session.token() != request.sessionToken)
        reply.sessionToken = call.session.token();
    return reply;
}

} // namespace Server
