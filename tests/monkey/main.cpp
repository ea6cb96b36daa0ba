// Plays the real game with a seeded random sequence of events and checks it stays whole.
// Usage: glintrow-monkey [--events N] [--seed S]   (without --seed a fresh seed is drawn and printed)
#include "Monkey.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>

namespace {

// The promotional windows open the publisher's site; here nothing may start a browser.
class UrlSink : public QObject {
    Q_OBJECT
public slots:
    void open(const QUrl& /*url*/) {}
};

struct Options {
    long events = 20000;
    std::uint64_t seed = std::random_device{}();
};

Options parse(int argc, char* argv[])
{
    Options options;
    for (int k = 1; k + 1 < argc; k += 2) {
        if (std::strcmp(argv[k], "--events") == 0)
            options.events = std::stol(argv[k + 1]);
        else if (std::strcmp(argv[k], "--seed") == 0)
            options.seed = std::stoull(argv[k + 1]);
    }
    return options;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const Options options = parse(argc, argv);
    UrlSink sink;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &sink, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &sink, "open");

    std::printf("monkey: seed %llu, %ld events\n", static_cast<unsigned long long>(options.seed),
                options.events);
    std::fflush(stdout); // the seed must be on record even if the run dies
    glintrow::monkey::Monkey monkey(options.seed);
    const auto broken = monkey.run(options.events);
    for (int k = 0; k < static_cast<int>(glintrow::monkey::EventKind::Count); ++k)
        std::printf("  %-24s %ld\n", glintrow::monkey::kindName(static_cast<glintrow::monkey::EventKind>(k)),
                    monkey.counts()[static_cast<std::size_t>(k)]);
    std::printf("  levels solved %ld, highest level %d\n", monkey.levelsSolved(), monkey.highestLevel());
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    if (broken) {
        std::printf("monkey: FAILED %s\nreplay: glintrow-monkey --events %ld --seed %llu\n",
                    qPrintable(*broken), monkey.eventsRun() + 1,
                    static_cast<unsigned long long>(options.seed));
        return 1;
    }
    std::printf("monkey: %ld events, all checks held\n", options.events);
    return 0;
}

#include "main.moc"
