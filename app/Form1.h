#pragma once

#include "GameScene.h"
#include "GameShell.h"
#include "MainMenu.h"

#include <QMainWindow>
#include <QTimer>

#include <array>
#include <memory>

namespace glintrow {

class BoardCells;
class Game;
class RandomSource;
class Speech;

// The main window: the scene with both boards, the menu and the three game timers. It shows what
// the game asks for and forwards the player's commands, clicks and the timers' ticks to it.
class Form1 : public QMainWindow, public GameShell {
    Q_OBJECT
public:
    // Without a random source the window uses the clock-mixed one of the game; tests pass their own.
    explicit Form1(RandomSource* random = nullptr);
    ~Form1() override;

    const GameScene& scene() const { return scene_; }
    const MainMenu& menu() const { return menu_; }
    const BoardCells& cells() const { return *cells_; }
    // What a screen reader is told, besides what it reads from the controls.
    Speech& speech() { return *speech_; }
    Game& game() { return *game_; }
    const Game& game() const { return *game_; }
    QTimer& timer(GameTimer which);

    // A glyph on every ball of both boards, or the plain balls. It lasts for the run: the command
    // line sets it at the start, and the S key switches it, which a screen reader hears.
    void setShapesShown(bool shown);
    bool shapesShown() const;

    // GameShell
    void showSeparator(int cellsPerSide) override;
    void placeCell(int c, int column, int row, int cellsPerSide) override;
    void removeBoards() override;
    void Update(const BoardModel& board) override;
    void showHighlighted(int c, int value) override;
    void setCaption(GameLabel label, int number) override;
    void setCongratulationsVisible(bool visible) override;
    void showBanner() override;
    void setTimerEnabled(GameTimer which, bool enabled) override;
    void repaintNow() override;

signals:
    void howToPlayRequested();
    void aboutRequested();
    void otherGameRequested(int index);
    // The exit sequence has begun and the main window closes next: receivers close the other
    // windows before they return.
    void closing();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Keeps the scene centred in the client area below the menu bar; the event filter calls it on
    // every resize of the client area.
    void SetInterface();
    void setUpWindow();
    void setUpTimers();
    void connectMenu();
    void connectCells();
    void showSelection();
    void setUpShapesKey();
    void switchShapes();
    void sayWhatTheClickDid(int c, int stepsBefore, bool pressedMovingPiece);
    void runExitSequence();
    void nameCaptions();

    std::unique_ptr<RandomSource> ownRandom_;
    GameScene scene_;
    MainMenu menu_;
    BoardCells* cells_ = nullptr;
    Speech* speech_ = nullptr;
    std::array<QTimer, 3> timers_; // by GameTimer
    std::unique_ptr<Game> game_;
    // Assistive tools were last told that the banner shows, not that the boards cover it.
    bool bannerShowing_ = false;
    // Says "Shapes on" or "Shapes off" to assistive tools; nothing of it shows on screen.
    QWidget* shapesNotice_ = nullptr;
    // The numbers the labels show, for the words a screen reader hears around them.
    int steps_ = 0;
    int bannerLevel_ = 0;
    // A board is being set up, and its level's start is still to be said.
    bool levelStartUnsaid_ = false;
};

} // namespace glintrow
