#pragma once

#include <QObject>

class QLabel;
class QWidget;

namespace glintrow {

// Speaks short phrases through a screen reader: the answer to a key, or news of the game. Nothing
// shows on screen, and nothing is sent while no assistive tool listens.
class Speech : public QObject {
    Q_OBJECT
public:
    // The fallback notification waits, out of sight and empty, in `window`.
    explicit Speech(QWidget* window);

    void say(const QString& phrase);

signals:
    // Every phrase, whether or not a tool listens.
    void said(const QString& phrase);

private:
    QLabel* notification_;
};

// Speaks `phrase` as the focused object's new description, which Orca reads out word for word, as
// it does no other event Qt 6.4 sends. False where that route is not open.
bool sayFromFocus(QWidget* focus, const QString& phrase);

} // namespace glintrow
