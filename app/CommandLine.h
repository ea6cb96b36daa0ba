#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace glintrow {

class EarlyWords;

// What the player asked for on the command line. The game keeps no settings: this is all there is,
// and it lasts for the run.
struct StartOptions {
    bool shapes = false; // a glyph on every ball, told apart without colour
};

// Start the game with `options`, or end at once with `exitStatus` once `output` is printed on the
// standard output and `error` on the standard error.
struct CommandLine {
    StartOptions options;
    std::optional<int> exitStatus;
    QString output;
    QString error;
};

// Reads `arguments`, the program's name first. The toolkit's own options (-platform, -style and
// the others it documents) are left to it. --help and --version end with status 0, anything else
// that is not an option of ours with status 2 and one line that names it, in the language of
// `words`. Needs no application object and no display, so it comes before either.
CommandLine readCommandLine(const QStringList& arguments, const EarlyWords& words);
// The same in English.
CommandLine readCommandLine(const QStringList& arguments);

// The program's arguments as the application object would list them, before there is one.
QStringList argumentList(int argc, char* argv[]);

// Prints the ended command line's output and error, and returns its status.
int printAndEnd(const CommandLine& ended);

} // namespace glintrow
