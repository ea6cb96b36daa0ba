#include "SecondaryWindows.h"

#include "Form2.h"
#include "Form3.h"
#include "PromoWindow.h"
#include "Publisher.h"

#include <QWidget>

namespace glintrow {

namespace {

// Shows a window that was never shown or was hidden; a visible one is left as it is.
void bringUp(QWidget* window)
{
    if (window->isVisible())
        return;
    window->show();
    window->activateWindow();
}

// Closing releases the window (it deletes itself on close); deleting it here as well makes the
// release immediate, so nothing of it outlives the exit sequence.
template <typename Window> void closeAndRelease(QPointer<Window>& window)
{
    if (window.isNull())
        return;
    window->close();
    delete window.data();
}

} // namespace

SecondaryWindows::SecondaryWindows(QObject* parent) : QObject(parent) {}

SecondaryWindows::~SecondaryWindows()
{
    closeAll();
}

Form2* SecondaryWindows::howToPlayWindow() const
{
    return m_howToPlay;
}

Form3* SecondaryWindows::aboutWindow() const
{
    return m_about;
}

PromoWindow* SecondaryWindows::promoWindow(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_promos.size()))
        return nullptr;
    return m_promos[static_cast<std::size_t>(index)];
}

void SecondaryWindows::showHowToPlay()
{
    if (m_howToPlay.isNull())
        m_howToPlay = new Form2;
    bringUp(m_howToPlay);
}

void SecondaryWindows::showAbout()
{
    if (m_about.isNull())
        m_about = new Form3;
    bringUp(m_about);
}

void SecondaryWindows::showOtherGame(int index)
{
    if (index < 0 || index >= static_cast<int>(m_promos.size()))
        return;
    auto& promo = m_promos[static_cast<std::size_t>(index)];
    if (promo.isNull())
        promo = new PromoWindow(publisher::kOtherGames[index]);
    bringUp(promo);
}

void SecondaryWindows::closeAll()
{
    for (auto& promo : m_promos)
        closeAndRelease(promo);
    closeAndRelease(m_about);
    closeAndRelease(m_howToPlay);
}

} // namespace glintrow
