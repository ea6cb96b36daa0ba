#include "GameStart.h"

#include "Form1.h"
#include "GameScene.h"
#include "Pictures.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>

namespace glintrow {

// Decoding the pictures takes about as long as the toolkit's own start (connecting to the display,
// setting up fonts), and much of that start is spent waiting: the two run side by side. Without
// screens yet, the plain pictures are decoded; a dense screen then loads its twins itself.
void startBeforeApplication()
{
    decodePicturesAhead(QStringList{"icon_window"} + gameScenePictures() + QStringList{"cell_empty"});
}

void prepareApplication(QApplication& application)
{
    application.setApplicationName(QStringLiteral("Glintrow"));
    QGuiApplication::setDesktopFileName(QStringLiteral("example.glintrow.Glintrow"));
}

std::unique_ptr<Form1> showMainWindow()
{
    auto form = std::make_unique<Form1>();
    const QRect screen = form->screen()->availableGeometry();
    form->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, form->size(), screen));
    form->show();
    return form;
}

} // namespace glintrow
