#pragma once

#include <QStringList>
#include <QWidget>

class QFontMetricsF;
class QLabel;
class QPlainTextEdit;

namespace glintrow {

// The About window: the title, the version line and the credits.
class Form3 : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kClientSize{259, 257};

    Form3();

private:
    // The ten lines of the text box; the first is kept within `lineWidth` in the font of `metrics`.
    static QStringList creditsLines(const QFontMetricsF& metrics, qreal lineWidth);
    void setUpLabel1();
    void setUpText1();

    QLabel* Label1;
    QPlainTextEdit* Text1;
};

} // namespace glintrow
