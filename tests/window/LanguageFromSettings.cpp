// Starts as the game does, under the locale settings that CTest gives it, and checks the language
// that the game chose, and that its main window speaks it.
//
// Usage: glintrow-language-from-settings EXPECTED   (a shipped language's code, or "en")
#include "GameStart.h"
#include "GameWindows.h"
#include "Language.h"

#include <QApplication>
#include <QMenu>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s EXPECTED-LANGUAGE\n", argv[0]);
        return 2;
    }
    const QString expected =
        QString::fromLocal8Bit(argv[1]) == QLatin1String("en") ? QString() : QString::fromLocal8Bit(argv[1]);
    glintrow::EarlyWords words(glintrow::languageFromLocaleSettings());
    glintrow::prepareApplication(application, words);
    const QString chosen = glintrow::currentLanguage();
    if (chosen != expected) {
        std::fprintf(stderr, "chose \"%s\", expected \"%s\"\n", qPrintable(chosen), qPrintable(expected));
        return 1;
    }
    const glintrow::GameWindows windows;
    const QString title = windows.mainWindow().menu().mnuGame->title();
    if ((title == QLatin1String("Game")) != expected.isEmpty()) {
        std::fprintf(stderr, "the Game menu is called \"%s\" in \"%s\"\n", qPrintable(title),
                     qPrintable(chosen));
        return 1;
    }
    std::printf("%s: %s\n", chosen.isEmpty() ? "en" : qPrintable(chosen), qPrintable(title));
    return 0;
}
