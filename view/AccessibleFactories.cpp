/*
 * Installs both accessible factories once per process, because the static's initialiser runs only
 * on the first call.
 */
#include "AccessibleFactories.h"

namespace glintrow {

void installAccessibleFactories()
{
    static const bool installed = [] {
        QAccessible::installFactory(&roleAccessibleFactory);
        QAccessible::installFactory(&cellAccessibleFactory);
        return true;
    }();
    (void)installed;
}

} // namespace glintrow
