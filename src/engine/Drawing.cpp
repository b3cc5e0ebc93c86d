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
    // A picture's pixels are held once, in its texture, instead of also in the cache of loaded pictures. The window
    // draws with one scene graph for as long as the game runs, which lets go of its caches but keeps every texture
    // that a shown picture has, so it never asks for the pixels again.
    if (!qEnvironmentVariableIsSet("QSG_TRANSIENT_IMAGES"))
        qputenv("QSG_TRANSIENT_IMAGES", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); // For web pages, which load late.
}

} // namespace Drawing
