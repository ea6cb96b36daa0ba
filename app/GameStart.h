#pragma once

#include <memory>

class QApplication;

namespace glintrow {

class EarlyWords;
class GameWindows;
struct StartOptions;

// What the program does from the start to the event loop, shared by main() and the start-up probe:
// the application speaks the language of the early words from here on.
void prepareApplication(QApplication& application, EarlyWords& words);
// The program's windows, the main one shown centred on the screen, as the command line asked.
std::unique_ptr<GameWindows> showMainWindow(const StartOptions& options);

} // namespace glintrow
