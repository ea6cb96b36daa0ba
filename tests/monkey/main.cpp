// Plays the real game with a seeded random sequence of events and checks it against the monkey's
// own model of the game after every one.
// Usage: glintrow-monkey [--events N] [--seed S] [--trace 1]
// Without --seed a fresh seed is drawn and printed; --trace 1 prints every event.
#include "Monkey.h"

#include <QApplication>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>

namespace {

struct Options {
    long events = 20000;
    std::uint64_t seed = std::random_device{}();
    bool trace = false;
};

Options parse(int argc, char* argv[])
{
    Options options;
    for (int k = 1; k + 1 < argc; k += 2) {
        if (std::strcmp(argv[k], "--events") == 0)
            options.events = std::stol(argv[k + 1]);
        else if (std::strcmp(argv[k], "--seed") == 0)
            options.seed = std::stoull(argv[k + 1]);
        else if (std::strcmp(argv[k], "--trace") == 0)
            options.trace = std::strcmp(argv[k + 1], "0") != 0;
    }
    return options;
}

void report(const glintrow::monkey::Monkey& monkey)
{
    using glintrow::monkey::EventKind;
    for (int k = 0; k < static_cast<int>(EventKind::Count); ++k)
        std::printf("  %-32s %ld\n", glintrow::monkey::kindName(static_cast<EventKind>(k)),
                    monkey.counts()[static_cast<std::size_t>(k)]);
    const glintrow::monkey::GameModel& model = monkey.model();
    const auto& solved = model.solvedBySize();
    std::printf("  levels solved: 3x3 %ld, 4x4 %ld, 5x5 %ld, 6x6 %ld\n", solved[0], solved[1], solved[2],
                solved[3]);
    std::printf("  highest level %d, level 100 turned to level 1 %ld times, windows opened %ld\n",
                model.highestLevel(), model.wrapsFrom100, monkey.windowsOpened());
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The monkey closes the main window and opens a fresh one; the run goes on.
    QApplication::setQuitOnLastWindowClosed(false);
    const Options options = parse(argc, argv);

    std::printf("monkey: seed %llu, %ld events\n", static_cast<unsigned long long>(options.seed),
                options.events);
    std::fflush(stdout); // the seed must be on record even if the run dies
    glintrow::monkey::Monkey monkey(options.seed);
    monkey.setTrace(options.trace);
    const auto broken = monkey.run(options.events);
    report(monkey);
    if (broken) {
        std::printf("monkey: FAILED %s\nreplay: glintrow-monkey --events %ld --seed %llu\n",
                    qPrintable(*broken), monkey.eventsRun() + 1,
                    static_cast<unsigned long long>(options.seed));
        std::fflush(stdout); // a leak report at exit ends the program without flushing
        return 1;
    }
    std::printf("monkey: %ld events, all checks held\n", options.events);
    std::fflush(stdout);
    return 0;
}
