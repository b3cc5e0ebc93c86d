#pragma once

#include "core/Singleton.h"

#include <any>
#include <map>
#include <memory>

/// A message from one entity to another.
struct Telegram {
    int sender = -1;
    int receiver = -1;
    int msg = -1;
    double dispatchTime = -1; ///< On the game clock.
    std::any extraInfo;
};

/// Something in the game that receives telegrams.
class BaseEntity {
public:
    explicit BaseEntity(int id) : m_id(id) {}
    virtual ~BaseEntity() = default;

    int ID() const { return m_id; }
    /// Whether the entity handled the message.
    virtual bool HandleMessage(const Telegram& msg) = 0;

private:
    int m_id;
};

class FSMState {
public:
    virtual ~FSMState() = default;
    virtual bool OnMessage(const Telegram&) { return true; }
};

/// A state machine, which leaves messages to its current state.
class FSMSystem {
public:
    FSMSystem(int stateId, std::unique_ptr<FSMState> state) : m_stateId(stateId), m_state(std::move(state)) {}
    virtual ~FSMSystem() = default;

    int CurrentStateID() const { return m_stateId; }
    virtual bool HandleMessage(const Telegram& telegram) { return m_state && m_state->OnMessage(telegram); }

private:
    int m_stateId;
    std::unique_ptr<FSMState> m_state;
};

/// An entity that leaves messages to its state machine.
class BaseFSMEntity : public BaseEntity {
public:
    explicit BaseFSMEntity(int id, std::unique_ptr<FSMSystem> fsm = {}) : BaseEntity(id), m_fsm(std::move(fsm)) {}

    FSMSystem* FSM() const { return m_fsm.get(); }
    bool HandleMessage(const Telegram& msg) override { return m_fsm && m_fsm->HandleMessage(msg); }

private:
    std::unique_ptr<FSMSystem> m_fsm;
};

/// Owns the entities, and finds them by id.
class EntityManager : public NonMonoSingletonBase<EntityManager> {
public:
    void add(std::unique_ptr<BaseEntity> entity) {
        const int id = entity->ID();
        m_entities[id] = std::move(entity);
    }

    BaseEntity* GetEntity(int id) const {
        const auto found = m_entities.find(id);
        return found != m_entities.end() ? found->second.get() : nullptr;
    }

private:
    std::map<int, std::unique_ptr<BaseEntity>> m_entities;
};
