/*
 * Delivers a telegram at once, or holds it in a queue sorted by game time until a later frame.
 * DispatchMessage fills the queue and requests a frame for the due time; the clock's frameStarted
 * signal then runs DispatchDelayedMessages, which hands over what is due and requests a frame for
 * the next in line. Both ways end in Discharge, which logs what nobody handled.
 */
#include "engine/entities/MessageDispatcher.h"

#include "core/Format.h"
#include "engine/GameClock.h"

#include <QDebug>

MessageDispatcher::MessageDispatcher() {
    connect(&GameClock::instance(), &GameClock::frameStarted, this, &MessageDispatcher::DispatchDelayedMessages);
}

void MessageDispatcher::DispatchMessage(double delay, int senderID, int receiverID, int msg, std::any info) {
    BaseEntity* receiver = EntityManager::Instance().GetEntity(receiverID);
    if (!receiver) {
        qDebug().noquote() << format("Warning! No Receiver with ID of {0} found", receiverID);
        return;
    }
    Telegram telegram{senderID, receiverID, msg, 0, std::move(info)};
    if (delay <= 0)
        return Discharge(receiver, telegram);
    telegram.dispatchTime = GameClock::now() + delay;
    GameClock::instance().requestFrame(telegram.dispatchTime);
    m_queue.emplace(telegram.dispatchTime, telegram);
}

void MessageDispatcher::DispatchDelayedMessages() {
    // The comparison is strict, so a telegram due exactly now stays queued for a later frame.
    while (!m_queue.empty() && m_queue.begin()->first < GameClock::now()) {
        // Taken out before it is handled, so that a handler may queue further telegrams. The
        // receiver is looked up anew, since it may have gone meanwhile.
        const Telegram telegram = std::move(m_queue.extract(m_queue.begin()).mapped());
        Discharge(EntityManager::Instance().GetEntity(telegram.receiver), telegram);
    }
    if (!m_queue.empty())
        GameClock::instance().requestFrame(m_queue.begin()->first);
}

void MessageDispatcher::Discharge(BaseEntity* receiver, const Telegram& telegram) {
    if (!receiver) {
        qDebug("Warning! No Receiver.");
        return;
    }
    if (receiver->HandleMessage(telegram))
        return;
    QString warning = format("Message not handled, MsgID : {0} / EntityID : {1}", telegram.msg, receiver->ID());
    if (const auto* entity = dynamic_cast<BaseFSMEntity*>(receiver); entity && entity->FSM())
        warning += format(", CurrentStateID : {0}", entity->FSM()->CurrentStateID());
    qDebug().noquote() << warning;
}
