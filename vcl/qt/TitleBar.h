#pragma once

#include <QMargins>
#include <QRect>
#include <QWidget>

namespace vcl::qt {

// The title bar a window of fixed size draws itself where a Wayland
// compositor leaves title bars to the program. The one Qt draws there (6.4,
// 6.8 and 6.11 alike) offers a maximise box to every window, and a fixed-size
// window can do nothing with it. This one looks the same, with only what such a window can do: the icon
// and caption, then the minimise and close boxes. A drag on the rest moves
// the window.
class TitleBar : public QWidget {
public:
    enum class Box { None, Minimise, Close };

    // The window lays the bar out across its top.
    explicit TitleBar(QWidget* window);

    // The frame round the client area: this bar on top, thin edges elsewhere,
    // as wide as those of Qt's title bar.
    static QMargins Frame();
    // Where a box is, in the bar's coordinates.
    QRect BoxRect(Box box) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    Box BoxAt(QPointF point) const;

    Box pressed_ = Box::None;
};

} // namespace vcl::qt
