#pragma once

#include <QWidget>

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
    void setUpLabel1();
    void setUpText1();

    QLabel* Label1;
    QPlainTextEdit* Text1;
};

} // namespace glintrow
