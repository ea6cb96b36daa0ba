#pragma once

#include <memory>

class QApplication;

namespace glintrow {

class Form1;

// What the program does from the start to the event loop, shared by main() and the start-up probe.
// First, before the application object exists: work that needs no toolkit, so that it runs while
// the toolkit starts.
void startBeforeApplication();
void prepareApplication(QApplication& application);
std::unique_ptr<Form1> showMainWindow();

} // namespace glintrow
