#pragma once

class Plugs;
class SceneManager;

/// The one place where the features are joined together.
namespace Wiring {

void plugPorts(Plugs& plugs);
void addScenes(SceneManager& scenes);

} // namespace Wiring
