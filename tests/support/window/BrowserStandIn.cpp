/*
 * Registers itself as the handler of https and http addresses on construction and removes both on
 * destruction; openUrl, invoked by name, only appends the address.
 */
#include "BrowserStandIn.h"

#include <QDesktopServices>

namespace glintrow::test {

namespace {
const char* const kSchemes[] = {"https", "http"};
}

BrowserStandIn::BrowserStandIn()
{
    for (const char* scheme : kSchemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "openUrl");
}

BrowserStandIn::~BrowserStandIn()
{
    for (const char* scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void BrowserStandIn::openUrl(const QUrl& url)
{
    opened.append(url);
}

} // namespace glintrow::test
