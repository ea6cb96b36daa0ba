#include "GameStart.h"

#include "CommandLine.h"
#include "Form1.h"
#include "GameWindows.h"
#include "Language.h"
#include "ProjectInfo.h"
#include "WaylandFrames.h"
#include "WindowSetUp.h"

#include <QApplication>

namespace glintrow {

void prepareApplication(QApplication& application, EarlyWords& words)
{
    application.setApplicationName(QStringLiteral("Glintrow"));
    QGuiApplication::setDesktopFileName(QLatin1String(project::kAppId));
    // Before any window exists: each takes its words and pictures as it is made.
    words.useInApplication();
}

std::unique_ptr<GameWindows> showMainWindow(const StartOptions& options)
{
    auto windows = std::make_unique<GameWindows>();
    Form1& form = windows->mainWindow();
    form.setShapesShown(options.shapes);
    centreOnScreen(&form);
    form.show();
    // The first window has settled how the toolkit draws frames.
    restorePlayersEnvironment();
    return windows;
}

} // namespace glintrow
