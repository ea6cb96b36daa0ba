#pragma once

#include <memory>

class QApplication;

namespace glintrow {

class Form1;

// What the program does from the start to the event loop, shared by main() and the start-up probe.
void prepareApplication(QApplication& application);
std::unique_ptr<Form1> showMainWindow();

} // namespace glintrow
