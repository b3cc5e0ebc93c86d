/*
 * Builds one run of the game, starts it and takes it down. create() applies the options step by
 * step, and the first that cannot be carried out ends it with null and a sentence in `error`; a
 * Game begun by then is destroyed on return. Ports, scenes and window follow only when all options
 * have been taken. The caller then runs start(). Links from the options and from the listener both
 * end in openLink().
 */
#include "app/Game.h"

#include "app/AppMain.h"
#include "app/Wiring.h"
#include "content/FileCache.h"
#include "core/DataFolder.h"
#include "engine/CredentialStore.h"
#include "engine/UtilPlayerPrefs.h"
#include "engine/speech/Microphone.h"
#include "lesson/engine/LearningTest.h"
#include "services/links/LinkInbox.h"

Game::Game(GameClock::Mode clockMode) : m_engine(clockMode), m_listener(DataFolder::path()) {
    QObject::connect(&m_listener, &RunningGame::received, [this](const QString& link) { openLink(link); });
    // Before anything is written: another game on the same folder might be writing now.
    if (m_listener.isListening()) {
        const FileVersionParser& cached = UDAssetManager::Instance().LocalFileVersion;
        DataFolder::clearUnfinishedWrites([&cached](const QString& download) { return cached.HasElement(download); });
    }
}

std::unique_ptr<Game> Game::create(const Options& options, GameClock::Mode clockMode, QString& error) {
    // Must come before the constructor, which hands DataFolder::path() to the listener.
    if (!DataFolder::set(options.dataFolder)) {
        error = "The data folder " + options.dataFolder + " cannot be created.";
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<Game> game(new Game(clockMode));
    if (!AppConfig::Instance().load(options.config, error))
        return nullptr;
    if (!options.microphoneFile.isEmpty() && !Microphone::Instance().useFile(options.microphoneFile)) {
        error = options.microphoneFile + " is not a readable 16-bit WAV file.";
        return nullptr;
    }
    if (!options.testLesson.isNull()) {
        const auto settings = LearningTest::Settings::parse(options.testLesson);
        if (!settings) {
            error = "The test lesson " + options.testLesson + " cannot be read. Try --help.";
            return nullptr;
        }
        LearningTest::Instance().settings = *settings;
    }

    CredentialStore::prefetch();
    AppConfig::Instance().UILanguageType = UtilPlayerPrefs::GetUILanguageType();
    // Before the window, whose screens use the ports. The plugs belong to the Game and so last as
    // long as it does.
    Wiring::plugPorts(game->m_plugs);
    Wiring::addScenes(Engine::scenes());
    game->m_window = std::make_unique<GameWindow>();
    game->m_window->show();
    if (!options.link.isEmpty())
        game->openLink(options.link);
    return game;
}

// Needs m_window, so create() passes on its link only once the window has been made.
void Game::openLink(const QString& link) {
    // Clears the minimized bit alone, so a maximized window stays maximized.
    m_window->setWindowStates(m_window->windowStates() & ~Qt::WindowMinimized);
    m_window->requestActivate();
    LinkInbox::Instance().open(link);
}

// Members go in reverse order of declaration: listener, window, plugs, then engine. The screens
// are closed ahead of them all, while everything they use still stands.
Game::~Game() {
    // The window and the ports' implementations use the engine; the screens in the window use the ports.
    m_engine.closeScreens();
}

void Game::start() {
    // A test lesson opens directly, without the root object or the splash being started here.
    if (LearningTest::IsTest())
        return LearningTest::Instance().open();
    AppMain::Instance();
    Engine::scenes().LoadScene("Splash");
}
