#pragma once

#include <QObject>
#include <QPointer>

#include <array>

namespace glintrow {

class Form2;
class Form3;
class PromoWindow;

// The windows the main window opens besides itself: How to play, About and the promotional
// windows of "Other games". Each exists at most once; none has an owner window.
class SecondaryWindows : public QObject {
    Q_OBJECT
public:
    explicit SecondaryWindows(QObject* parent = nullptr);
    ~SecondaryWindows() override;

    // The current window, or null while it does not exist.
    Form2* howToPlayWindow() const;
    Form3* aboutWindow() const;
    PromoWindow* promoWindow(int index) const;

public slots:
    void showHowToPlay();
    void showAbout();
    void showOtherGame(int index);
    // Closes and releases every window above, in the order the exit sequence needs.
    void closeAll();

private:
    QPointer<Form2> m_howToPlay;
    QPointer<Form3> m_about;
    std::array<QPointer<PromoWindow>, 2> m_promos;
};

} // namespace glintrow
