#pragma once

namespace glintrow {

class EarlyWords;

// Bracket the construction of the application object, where the toolkit opens the display. In
// between, the toolkit's messages are held back. Should it find no display to open, the program
// prints one line that names what was tried and ends with status 1, where the toolkit would
// abort and dump core; when a platform failed for another reason than a missing display, the held
// messages follow that line, which is in the language of `words` (kept until the end). Otherwise
// the held messages are passed on as they came.
void beginOpeningDisplay(const EarlyWords& words);
void endOpeningDisplay();

} // namespace glintrow
