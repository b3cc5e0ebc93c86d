#pragma once

/// How the game's window draws. Set up once, before the application object is made.
namespace Drawing {

void prepare();

} // namespace Drawing
