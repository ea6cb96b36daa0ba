#include "CommandLine.h"

#include "Language.h"
#include "ProjectInfo.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>

#include <array>
#include <cstdio>

namespace glintrow {

namespace {

struct ToolkitOption {
    const char* name;
    bool takesValue;
};

// The options that Qt's application object reads for itself on Linux, as its documentation lists
// them (QGuiApplication, QApplication and the X11 platform). Qt takes them with one dash or two.
constexpr std::array<ToolkitOption, 22> kToolkitOptions{{
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"session", true},
    {"display", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"name", true},
    {"visual", true},
    {"style", true},
    {"stylesheet", true},
    {"qmljsdebugger", true},
    {"reverse", false},
    {"widgetcount", false},
    {"nograb", false},
    {"dograb", false},
    {"testability", false},
}};

// These three are also written as -name=value.
constexpr std::array<const char*, 3> kJoinedValueOptions{"style", "stylesheet", "qmljsdebugger"};

//: The end of --help. Keep the two columns lined up with spaces, the lines under 80 characters,
//: and the key names as the keyboard shows them; "frame" is the keyboard's cursor on the board.
const char* const kKeys = QT_TRANSLATE_NOOP(
    "glintrow::CommandLine", "Keys during play:\n"
                             "  Arrow keys     Move the frame over your board.\n"
                             "  Space, Return  Click the ball under the frame: select it, or step the\n"
                             "                 selected ball there.\n"
                             "  S              Turn the shapes on the balls on or off.\n"
                             "\n"
                             "The toolkit's own options, such as -platform and -style, work as well.\n");

QString withoutDashes(const QString& argument)
{
    const qsizetype dashes = argument.startsWith(QLatin1String("--")) ? 2 : 1;
    return argument.mid(dashes);
}

// How many arguments, from this one on, are a toolkit's option and its value: 0 for none of its.
int toolkitArguments(const QString& argument)
{
    if (!argument.startsWith(QLatin1Char('-')))
        return 0;
    const QString name = withoutDashes(argument);
    for (const ToolkitOption& option : kToolkitOptions) {
        if (name == QLatin1String(option.name))
            return option.takesValue ? 2 : 1;
    }
    for (const char* joined : kJoinedValueOptions) {
        if (name.startsWith(QLatin1String(joined) + QLatin1Char('=')))
            return 1;
    }
    return 0;
}

// The arguments left once the toolkit's options and their values are taken out.
QStringList withoutToolkitOptions(const QStringList& arguments)
{
    QStringList ours = arguments.mid(0, 1);
    for (qsizetype k = 1; k < arguments.size(); ++k) {
        if (arguments[k] == QLatin1String("--")) { // what follows are arguments, not options
            ours << arguments.mid(k);
            break;
        }
        const int toolkits = toolkitArguments(arguments[k]);
        if (toolkits == 0)
            ours << arguments[k];
        else
            k += toolkits - 1;
    }
    return ours;
}

// The argument as the player wrote it, for the option the parser names without its dashes.
QString writtenAs(const QStringList& arguments, const QString& optionName)
{
    for (const QString& argument : arguments.mid(1)) {
        if (argument.startsWith(QLatin1Char('-')) &&
            withoutDashes(argument).section(QLatin1Char('='), 0, 0) == optionName)
            return argument;
    }
    return QLatin1Char('-') + optionName;
}

CommandLine endWith(int status, const QString& output, const QString& error)
{
    CommandLine ended;
    ended.exitStatus = status;
    ended.output = output;
    ended.error = error;
    return ended;
}

// The help lists the options under the toolkit's heading, in the toolkit's words.
QString withToolkitHeading(QString options, const EarlyWords& words)
{
    const QString heading = QStringLiteral("Options:");
    return options.replace(QLatin1Char('\n') + heading + QLatin1Char('\n'),
                           QLatin1Char('\n') + words.toolkit("QCommandLineParser", "Options:") +
                               QLatin1Char('\n'));
}

} // namespace

CommandLine readCommandLine(const QStringList& arguments, const EarlyWords& words)
{
    const auto say = [&words](const char* source) {
        return words.game("glintrow::CommandLine", source);
    };
    const QString program = QLatin1String(project::kProgramName);
    QCommandLineParser parser;
    // Single-dash words are whole options, as the toolkit's own -platform and -style are.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    //: The first lines of --help, under the usage line; keep each line under 80 characters.
    parser.setApplicationDescription(say(QT_TRANSLATE_NOOP(
        "glintrow::CommandLine",
        "Glintrow, a tile puzzle: step the balls of the level's colour diagonally until your\n"
        "board matches the goal.")));
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        say(QT_TRANSLATE_NOOP("glintrow::CommandLine", "Print this help and end.")));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        say(QT_TRANSLATE_NOOP("glintrow::CommandLine", "Print the version and end.")));
    const QCommandLineOption shapes(
        QStringLiteral("shapes"),
        say(QT_TRANSLATE_NOOP(
            "glintrow::CommandLine",
            "Draw a shape on every ball, so that the pieces are told apart without their colours.")));
    parser.addOptions({help, version, shapes});

    const QStringList ours = withoutToolkitOptions(arguments);
    //: Ends the line about a wrong option or argument; %1 is the program's name.
    const QString tryHelp =
        say(QT_TRANSLATE_NOOP("glintrow::CommandLine", "; '%1 --help' lists the options")).arg(program);
    if (!parser.parse(ours)) {
        const QStringList unknown = parser.unknownOptionNames();
        //: After "glintrow: "; %1 is the option as the player wrote it.
        QString what = unknown.isEmpty()
                           ? parser.errorText()
                           : say(QT_TRANSLATE_NOOP("glintrow::CommandLine", "unknown option '%1'"))
                                 .arg(writtenAs(ours, unknown.first()));
        // The parser's own sentence, as a clause of our line.
        if (what.endsWith(QLatin1Char('.')))
            what.chop(1);
        if (!what.isEmpty())
            what[0] = what[0].toLower();
        return endWith(2, QString(), QStringLiteral("%1: %2%3\n").arg(program, what, tryHelp));
    }
    if (!parser.positionalArguments().isEmpty())
        //: After "glintrow: "; %1 is the argument as the player wrote it.
        return endWith(2, QString(),
                       QStringLiteral("%1: %2%3\n")
                           .arg(program,
                                say(QT_TRANSLATE_NOOP("glintrow::CommandLine", "unexpected argument '%1'"))
                                    .arg(parser.positionalArguments().first()),
                                tryHelp));
    if (parser.isSet(help)) {
        // The parser's usage line names the executable only through an application object, which
        // does not exist yet: the line is ours.
        const QString options = withToolkitHeading(parser.helpText().section(QLatin1Char('\n'), 1), words);
        const QString name = arguments.isEmpty() ? program : QFileInfo(arguments.first()).fileName();
        //: The first line of --help; %1 is the program's name.
        const QString usage =
            say(QT_TRANSLATE_NOOP("glintrow::CommandLine", "Usage: %1 [options]")).arg(name);
        return endWith(0, QStringLiteral("%1\n%2\n%3").arg(usage, options, say(kKeys)), QString());
    }
    if (parser.isSet(version))
        return endWith(0, QStringLiteral("%1 %2\n").arg(program, QLatin1String(project::kVersion)),
                       QString());

    CommandLine start;
    start.options.shapes = parser.isSet(shapes);
    return start;
}

CommandLine readCommandLine(const QStringList& arguments)
{
    return readCommandLine(arguments, EarlyWords());
}

QStringList argumentList(int argc, char* argv[])
{
    QStringList arguments;
    arguments.reserve(argc);
    for (int k = 0; k < argc; ++k)
        arguments << QString::fromLocal8Bit(argv[k]);
    return arguments;
}

int printAndEnd(const CommandLine& ended)
{
    std::fputs(ended.output.toLocal8Bit().constData(), stdout);
    std::fputs(ended.error.toLocal8Bit().constData(), stderr);
    return ended.exitStatus.value_or(0);
}

} // namespace glintrow
