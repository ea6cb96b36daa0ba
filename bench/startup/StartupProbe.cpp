// Starts exactly as the game does and quits once the scene has been painted for the first time.
#include "CommandLine.h"
#include "FirstPaintQuits.h"
#include "GameStart.h"
#include "GameWindows.h"
#include "Language.h"
#include "WaylandFrames.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    glintrow::EarlyWords words(glintrow::languageFromLocaleSettings());
    const glintrow::CommandLine commandLine =
        glintrow::readCommandLine(glintrow::argumentList(argc, argv), words);
    if (commandLine.exitStatus)
        return glintrow::printAndEnd(commandLine);
    glintrow::leaveFramesToCompositor(argc, argv);
    QApplication application(argc, argv);
    glintrow::prepareApplication(application, words);
    // Watching before the window exists: its first paint may come as soon as it is shown.
    FirstPaintQuits quitter("PicBack");
    application.installEventFilter(&quitter);
    const std::unique_ptr<glintrow::GameWindows> windows = glintrow::showMainWindow(commandLine.options);
    return application.exec();
}
