#pragma once

#include "core/Singleton.h"

/// Starts the app platform's services: analytics, push messages, remote settings and links.
class FirebaseManager : public NonMonoSingletonBase<FirebaseManager> {
public:
    /// Only the first call of a run does anything.
    void Start();
    bool IsInitialized() const { return m_isInitialized; }

private:
    bool m_isInitialized = false;
};
