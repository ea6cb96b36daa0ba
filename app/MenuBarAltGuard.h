#pragma once

#include <QObject>

namespace glintrow {

// Keeps a tap of Alt opening the menu bar, and a second tap closing it, while a screen reader runs.
// Qt then holds each key until the reader has seen it and delivers a copy of it afterwards. A copy
// of the Alt press that comes after the real release arms the menu bar again, and the copy of the
// release then switches it back. The real press has already armed the menu bar, so the copy's
// shortcut override is dropped. Qt sends the override of a key from the window system as a
// spontaneous event; the copy's is not, and neither is an Alt that a program of ours would send.
class MenuBarAltGuard : public QObject {
    Q_OBJECT
public:
    // Watches the whole application, as long as `parent` lives.
    explicit MenuBarAltGuard(QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The real override on its way up from the focus to the window, where the menu bar watches for
    // it: the toolkit marks it spontaneous only where it arrives first.
    const QEvent* realOverride_ = nullptr;
};

} // namespace glintrow
