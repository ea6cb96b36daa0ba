#include "DisplayCheck.h"
#include "GameStart.h"
#include "GameWindows.h"
#include "SessionBus.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    glintrow::keepSessionBusFromStarting();
    glintrow::reachScreenReadersStartedLater();
    glintrow::beginOpeningDisplay();
    QApplication application(argc, argv);
    glintrow::endOpeningDisplay();
    glintrow::prepareApplication(application);
    const std::unique_ptr<glintrow::GameWindows> windows = glintrow::showMainWindow();
    return application.exec();
}
