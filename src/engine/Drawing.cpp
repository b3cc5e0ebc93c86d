#include "engine/Drawing.h"

#include <QCoreApplication>

namespace Drawing {

void prepare() {
    qputenv("QSG_RENDER_LOOP", "basic"); // The game clock drives animations, not the renderer.
    // Small pictures are drawn from shared atlas textures, each made whole at its full size when its first picture
    // comes. Left to itself the scene graph sizes them after the window, 1024 pixels a side and 4 MB on a phone's
    // window, most of which home left empty. A picture too large for the atlas has a texture of its own, as before.
    if (!qEnvironmentVariableIsSet("QSG_ATLAS_WIDTH") && !qEnvironmentVariableIsSet("QSG_ATLAS_HEIGHT")) {
        qputenv("QSG_ATLAS_WIDTH", "512");
        qputenv("QSG_ATLAS_HEIGHT", "512");
    }
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); // For web pages, which load late.
}

} // namespace Drawing
