#pragma once

#include <QElapsedTimer>
#include <QObject>

class QMenuBar;

namespace glintrow {

// Keeps a tap of Alt opening the menu bar while a screen reader runs. Qt then holds each key until
// the reader has seen it and delivers a copy afterwards; a copy of the press that comes after the
// real release arms the menu bar again, and its release closes the menu bar just opened. An Alt
// shortcut override that comes so soon after the menu bar opened is such a copy, and is dropped;
// a second Alt, pressed to close the menu bar, comes later and still does.
class MenuBarAltGuard : public QObject {
    Q_OBJECT
public:
    // Watches the window that holds `bar`; call it after the menu bar exists, so that this filter
    // sees the window's events before the menu bar's own.
    explicit MenuBarAltGuard(QMenuBar* bar);

    static constexpr int kCopyWindowMs = 300;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMenuBar* bar_;
    QElapsedTimer sinceOpened_;
};

} // namespace glintrow
