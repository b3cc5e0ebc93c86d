#pragma once

#include "engine/SceneManager.h"

#include <QtQml/qqmlregistration.h>

/// Whether the partner's logo is due: in Japan, or with no known country for a Japanese learner of English.
bool isPartnerMarket();
/// Whether the game has never been started on this device before.
bool isFirstLaunch();

/// The scene "Splash": the maker's logo, and then the partner's, while the title loads.
class Splash : public Scene {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Phase phase MEMBER m_phase NOTIFY changed)
public:
    enum class Phase { Maker, MakerClosing, Partner, PartnerClosing };
    Q_ENUM(Phase)

    void Start() override;

signals:
    void changed();

private:
    Routine LoadScene();
    Wait play(Phase phase, double duration);

    Phase m_phase = Phase::Maker;
};
