/*
 * Signs a guest in while the fixture is being constructed, so a derived test's body starts with
 * the tables read and the account answered. The tables come first, then the server's address, then
 * two requests in turn, each stepped until its callback has run or the wait gives up and throws.
 */
#pragma once

#include "core/AppConfig.h"
#include "operations/Login.h"
#include "protocol/Login.h"
#include "support/EngineTest.h"
#include "support/TestServer.h"
#include "tables/BuiltInTables.h"
#include "tables/StringTable.h"

#include <stdexcept>

/// A guest signed in to a real server, with their account loaded and the texts in English.
class SignedInGuest : public EngineTest {
protected:
    SignedInGuest() {
        TableManager::readBuiltInTables();
        StringTable::Instance().readBuiltIn(LanguageType::English);
        // `server` is a member, so it is already constructed when this body runs and its address
        // can be used.
        AppConfig::Instance().IPAdress = server.url();
        bool isIn = false;
        const QObject caller;
        Packet::Login::AuthenticationRequest(LoginType::Guest, QString(), false,
                                             ThPacket::Login::AuthenticationType::None,
                                             {&caller, [&](const auto&) { isIn = true; }});
        if (!stepUntil([&] { return isIn; }, 2))
            throw std::runtime_error("no sign-in");
        bool hasAccount = false;
        Packet::Login::AccountDataReq({&caller, [&](const auto&) { hasAccount = true; }});
        if (!stepUntil([&] { return hasAccount; }, 2))
            throw std::runtime_error("no account");
    }

    TestServer server;
};
