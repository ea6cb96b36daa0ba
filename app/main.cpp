/*
 * Reads the command line before any display exists and ends at once for help, version or a wrong
 * option; otherwise it sets up the environment, creates the application, shows the main window and
 * runs the event loop.
 */
#include "CommandLine.h"
#include "DisplayCheck.h"
#include "GameStart.h"
#include "GameWindows.h"
#include "Language.h"
#include "SessionBus.h"
#include "WaylandFrames.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Before the application object: --help, --version and a wrong option need no display.
    glintrow::EarlyWords words(glintrow::languageFromLocaleSettings());
    const glintrow::CommandLine commandLine =
        glintrow::readCommandLine(glintrow::argumentList(argc, argv), words);
    if (commandLine.exitStatus)
        return glintrow::printAndEnd(commandLine);
    // These set environment variables that the toolkit reads while the application object is made,
    // so they come first.
    glintrow::keepSessionBusFromStarting();
    glintrow::leaveFramesToCompositor(argc, argv);
    glintrow::reachScreenReadersStartedLater();
    glintrow::beginOpeningDisplay(words);
    QApplication application(argc, argv);
    glintrow::endOpeningDisplay();
    glintrow::prepareApplication(application, words);
    const std::unique_ptr<glintrow::GameWindows> windows = glintrow::showMainWindow(commandLine.options);
    return application.exec();
}
