#pragma once

#include <QWidget>

class QLabel;

namespace glintrow {

class PictureBox;

namespace publisher {
struct OtherGame;
}

// Advertises one of the publisher's other games; a click on its picture or caption opens the
// publisher's web site.
class PromoWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kPictureSize{480, 300};

    explicit PromoWindow(const publisher::OtherGame& game);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_caption;
    PictureBox* m_picture;
};

} // namespace glintrow
