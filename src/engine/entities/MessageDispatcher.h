#pragma once

#include "engine/GenericMonoSingleton.h"
#include "engine/entities/Entities.h"

/// Carries telegrams to entities, at once or later. It asks the game clock for the frames that it needs.
class MessageDispatcher : public QObject, public GenericMonoSingleton<MessageDispatcher> {
public:
    static constexpr bool KeepAcrossScenes = true;

    MessageDispatcher();

    void DispatchMessage(double delay, int senderID, int receiverID, int msg, std::any info = {});

private:
    void DispatchDelayedMessages();
    static void Discharge(BaseEntity* receiver, const Telegram& telegram);

    std::multimap<double, Telegram> m_queue; ///< By dispatch time; equal times in the order sent.
};
