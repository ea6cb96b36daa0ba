#include "Form1.h"
#include "GameStart.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    glintrow::prepareApplication(application);
    const std::unique_ptr<glintrow::Form1> form = glintrow::showMainWindow();
    return application.exec();
}
