// Starts exactly as the game does and quits once the scene has been painted for the first time.
#include "FirstPaintQuits.h"
#include "Form1.h"
#include "GameStart.h"
#include "PictureBox.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    glintrow::startBeforeApplication();
    QApplication application(argc, argv);
    glintrow::prepareApplication(application);
    const std::unique_ptr<glintrow::Form1> form = glintrow::showMainWindow();
    FirstPaintQuits quitter;
    form->scene().PicBack->installEventFilter(&quitter);
    return application.exec();
}
