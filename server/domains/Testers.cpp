// The functions of the testers' console, which only a development server has.

#include "protocol/Etc.h"
#include "server/Router.h"
#include "server/accounts/Items.h"
#include "server/accounts/QACommand.h"

namespace Server {
namespace {

using namespace ThPacket::Etc;

constexpr int CurrencyStep = 100;
constexpr int ComboStep = 10;
constexpr int ExpStep = 500;

void changeCounts(Call& call, QACommand& command) {
    Learner& me = call.me();
    if (command.take(u"AddRuby"))
        Items::giveRubies(me, CurrencyStep);
    else if (command.take(u"ResetRuby"))
        me.rubies = 0;
    else if (command.take(u"AddGoldKey"))
        Items::giveGoldKeys(me, CurrencyStep);
    else if (command.take(u"ResetGoldKey"))
        me.goldKeys = 0;
    else if (command.take(u"AddCombo"))
        me.comboCount += ComboStep;
    else if (command.take(u"ResetCombo"))
        me.comboCount = 0;
    else if (command.take(u"AddExp"))
        me.exp += ExpStep;
}

QACommandAck counts(Call& call) {
    const Learner& me = call.me();
    return {.rubyCount = me.rubies, .goldKeyCount = me.goldKeys, .comboCount = me.comboCount};
}

/// Without a function it only reports the counts.
QACommandAck run(Call& call, const QACommandReq& request) {
    QACommand command{.function = *request.functionName};
    call.announce(command);
    if (!command.isHandled && !command.function.isEmpty())
        return {.errorMessage = QString("This server has no function %1.").arg(command.function)};
    return counts(call);
}

/// Every client outside the store shows the console, whatever server it is pointed at. It may read the counts.
QACommandAck refuse(Call& call, const QACommandReq& request) {
    if (!request.functionName->isEmpty())
        return {.errorMessage = QString("This server has no testers' console.")};
    return counts(call);
}

} // namespace

void serveTesters(Router& router) {
    if (!router.isDevelopment()) {
        router.on(&refuse);
        return;
    }
    router.when(&changeCounts);
    router.on(&run, Router::Grants); // its functions give rubies, gold keys and experience
}

} // namespace Server
