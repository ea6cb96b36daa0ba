// The same start-up measure for a bare main window with a menu bar: what the toolkit alone costs.
#include "FirstPaintQuits.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("Game"))->addAction(QStringLiteral("New Game"));
    window.setCentralWidget(new QWidget);
    window.resize(782, 530);
    window.centralWidget()->setObjectName(QStringLiteral("scene"));
    FirstPaintQuits quitter("scene");
    application.installEventFilter(&quitter);
    window.show();
    return application.exec();
}
