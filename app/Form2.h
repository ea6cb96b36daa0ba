#pragma once

#include <QWidget>

namespace glintrow {

class PictureBox;

// The How-to-play window: one picture of a worked example, nothing to click.
class Form2 : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kClientSize{400, 520};

    Form2();

private:
    PictureBox* Picture1;
};

} // namespace glintrow
