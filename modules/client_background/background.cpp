/*
 * Creates the picture below the other widgets of the root, writes the program's name and version
 * on it, and hides it for as long as a game runs.
 */
#include "client_background/background.h"

#include "engine/core/application.h"

VELMO_MODULE(client_background, velmo::background::Background)

namespace velmo::background {

void Background::init()
{
    m_background = scope().create("background", ui().root()).lower();
    setVersionText(format("%s v%s", Application::name, Application::version()));
    scope().onGameStart([this] { hide(); });
    scope().onGameEnd([this] { show(); });
}

} // namespace velmo::background
