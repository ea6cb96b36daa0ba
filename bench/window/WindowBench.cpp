// The real main window on the offscreen platform: the setup of the biggest level, with all its
// repaints, and one click on the player's board.
#include "BoardCells.h"
#include "CellWidget.h"
#include "ClockMixedRandom.h"
#include "Form1.h"
#include "Game.h"
#include "StepChoices.h"

#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace glintrow;

namespace {

// Level 100 with its banner up and its boards not yet built.
void goToLevel100(Form1& form)
{
    form.game().startAtLevel(100);
}

// Timer4's tick on level 100: 36 cells per board placed, 1000 random steps each repainting both
// boards, the final repaint and the selection of the starting piece, forced repaints included.
void BM_Level100Setup(benchmark::State& state)
{
    ClockMixedRandom random;
    Form1 form(&random);
    form.show();
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop idiom
        state.PauseTiming();
        goToLevel100(form);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        form.game().Timer4Tick();
    }
}
BENCHMARK(BM_Level100Setup)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void click(QWidget* cell)
{
    const QPointF at(32, 32);
    QMouseEvent press(QEvent::MouseButtonPress, at, cell->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, cell->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(cell, &press);
    QCoreApplication::sendEvent(cell, &release);
}

// One click from the cell's mouse events to the end of its handler: the step, the repaint of both
// boards and the win check. The piece goes back and forth between two cells, a step every click.
void BM_ClickThatSteps(benchmark::State& state)
{
    ClockMixedRandom random;
    Form1 form(&random);
    form.show();
    goToLevel100(form);
    form.game().Timer4Tick();
    const std::optional<test::Step> step = test::harmlessStep(form.game());
    if (!step) {
        state.SkipWithError("no step on this board");
        return;
    }
    const auto [from, to] = *step;
    click(form.cells().playerCell(from)); // select
    std::array<CellWidget*, 2> cells{form.cells().playerCell(to), form.cells().playerCell(from)};
    std::size_t next = 0;
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop idiom
        click(cells[next]);
        next ^= 1U;
        state.PauseTiming();
        QCoreApplication::processEvents(); // the paint belongs to the event loop, not the handler
        state.ResumeTiming();
    }
    if (form.game().iSteps() < static_cast<int>(state.iterations()))
        state.SkipWithError("a click made no step");
}
BENCHMARK(BM_ClickThatSteps)->Unit(benchmark::kMicrosecond);

// Keeps the toolkit's notes (the offscreen platform has no window manager to hint) out of the table.
void quietUnlessSerious(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietUnlessSerious);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
