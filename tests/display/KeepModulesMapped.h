#pragma once

namespace glintrow::test {

// Keeps every shared object that is loaded now mapped until the process ends. LeakSanitizer checks
// after the toolkit has unloaded its plugins and their libraries; a block that one of those kept
// would then be reported from an "<unknown module>", which no suppression can name precisely.
void keepLoadedModulesMapped();

} // namespace glintrow::test
