// The command line: --help, --version and a wrong option end the program with what they print and
// their status; the toolkit's own options pass through to it; --shapes starts with shapes.
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <vector>

using glintrow::CommandLine;
using glintrow::readCommandLine;

namespace {

// As the installed game is started: by its full path.
QStringList commandLine(const std::vector<const char*>& arguments)
{
    // The first entry is the program's own path, as argv[0] would be. The case with no arguments
    // expects no error, so this entry must never be read as an argument.
    QStringList list{QStringLiteral("/usr/games/glintrow")};
    for (const char* argument : arguments)
        list << QString::fromUtf8(argument);
    return list;
}

// Builds the whole list and parses it. The tests look only at the returned CommandLine, checking
// its exitStatus, options, output and error fields together.
CommandLine read(const std::vector<const char*>& arguments)
{
    return readCommandLine(commandLine(arguments));
}

// A command line that must let the game start, and whether the shapes option should come out on.
struct StartCase {
    std::vector<const char*> arguments;
    bool shapes;
};

// A command line that must end the program with status 2, and the exact text it must write.
struct WrongCase {
    std::vector<const char*> arguments;
    const char* line; // the one line on the standard error
};

} // namespace

TEST(CommandLine, startsTheGameWithTheOptionsAsked)
{
    // A toolkit option that takes a value swallows the next word, even one that looks like an
    // option. In the second-to-last case "--help" is the value of -qwindowtitle, so no exit is
    // asked for. Attached values such as "-style=fusion" and the double-dash spelling "--platform"
    // are the toolkit's too.
    const std::vector<StartCase> cases{
        {{}, false},
        {{"--shapes"}, true},
        {{"-shapes"}, true},
        // The toolkit's options and their values are the toolkit's, wherever they stand.
        {{"-platform", "offscreen", "--shapes"}, true},
        {{"--shapes", "-style", "fusion"}, true},
        {{"-style=fusion"}, false},
        {{"--platform", "xcb", "-reverse", "-qwindowtitle", "--help"}, false},
        {{"-display", ":7", "-name", "glintrow", "-stylesheet", "a.qss", "-widgetcount"}, false},
    };
    for (const StartCase& start : cases) {
        // Names the whole command line in any failure message, so the failing case in the loop can
        // be told apart.
        SCOPED_TRACE(commandLine(start.arguments).join(QLatin1Char(' ')).toStdString());
        const CommandLine line = read(start.arguments);
        // No exit status means the caller goes on to start the game, with nothing printed on
        // either stream.
        EXPECT_FALSE(line.exitStatus.has_value());
        EXPECT_EQ(line.options.shapes, start.shapes);
        EXPECT_TRUE(line.output.isEmpty());
        EXPECT_TRUE(line.error.isEmpty());
    }
}

TEST(CommandLine, helpPrintsUsageOptionsAndKeysThenEnds)
{
    for (const char* option : {"--help", "-h", "-help"}) {
        SCOPED_TRACE(option);
        // Each spelling follows an accepted option, so an earlier valid option must not keep the
        // usage from being printed.
        const CommandLine line = read({"--shapes", option});
        // ASSERT ends the whole test at the first spelling that does not exit with 0, since the
        // output checks below would mean nothing then.
        ASSERT_EQ(line.exitStatus, 0);
        EXPECT_TRUE(line.error.isEmpty());
        EXPECT_TRUE(line.output.startsWith(QLatin1String("Usage: glintrow [options]\n")))
            << line.output.toStdString();
        // "\n  S " needs a line that starts with two spaces and S, as a key list entry does.
        // "-platform" shows that the toolkit's options are listed as well.
        for (const char* listed : {"-h, --help", "-v, --version", "--shapes", "Arrow keys", "Space, Return",
                                   "\n  S ", "-platform"})
            EXPECT_TRUE(line.output.contains(QLatin1String(listed))) << listed;
        EXPECT_TRUE(line.output.endsWith(QLatin1Char('\n')));
    }
}

TEST(CommandLine, versionPrintsTheProgramsNameAndVersionThenEnds)
{
    for (const char* option : {"--version", "-v", "-version"}) {
        SCOPED_TRACE(option);
        const CommandLine line = read({option});
        ASSERT_EQ(line.exitStatus, 0);
        // Compared exactly, the final line break included.
        EXPECT_EQ(line.output, QStringLiteral("glintrow 1.25\n"));
        EXPECT_TRUE(line.error.isEmpty());
    }
}

TEST(CommandLine, aWrongArgumentEndsWithOneLineThatNamesIt)
{
    // "-x --shapes" names only the first bad word. After "--", even "--shapes" is a plain
    // argument. "--nope=3" is quoted whole. A value stuck to an option that takes none gets its
    // own message, naming the option without the value.
    const std::vector<WrongCase> cases{
        {{"--bogus"}, "glintrow: unknown option '--bogus'; 'glintrow --help' lists the options\n"},
        {{"-x", "--shapes"}, "glintrow: unknown option '-x'; 'glintrow --help' lists the options\n"},
        {{"--nope=3"}, "glintrow: unknown option '--nope=3'; 'glintrow --help' lists the options\n"},
        // A wrong option wins over --help: the player learns what was wrong first.
        {{"--help", "--bogus"}, "glintrow: unknown option '--bogus'; 'glintrow --help' lists the options\n"},
        {{"-platform", "xcb", "-platfrom", "xcb"},
         "glintrow: unknown option '-platfrom'; 'glintrow --help' lists the options\n"},
        {{"level7"}, "glintrow: unexpected argument 'level7'; 'glintrow --help' lists the options\n"},
        {{"--", "--shapes"},
         "glintrow: unexpected argument '--shapes'; 'glintrow --help' lists the options\n"},
        {{"--shapes=yes"},
         "glintrow: unexpected value after '--shapes'; 'glintrow --help' lists the options\n"},
    };
    for (const WrongCase& wrong : cases) {
        SCOPED_TRACE(commandLine(wrong.arguments).join(QLatin1Char(' ')).toStdString());
        const CommandLine line = read(wrong.arguments);
        // Every wrong case ends with status 2 and leaves the standard output empty.
        EXPECT_EQ(line.exitStatus, 2);
        EXPECT_TRUE(line.output.isEmpty());
        EXPECT_EQ(line.error, QString::fromUtf8(wrong.line));
    }
}
