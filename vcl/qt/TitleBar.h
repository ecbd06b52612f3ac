#pragma once

#include <QMargins>
#include <QRect>
#include <QWidget>

namespace vcl::qt {

// The title bar a window of fixed size draws itself where a Wayland
// compositor leaves title bars to the program. The one Qt draws there (6.4,
// 6.8 and 6.11 alike) offers a maximise box to every window, and a fixed-size
// window can do nothing with it. This one has the measures and look of the
// decoration Qt chose, with only what such a window can do: the caption (and
// the icon, where Qt's bar shows one), then the minimise and close boxes. A
// drag on the rest moves the window.
class TitleBar : public QWidget {
public:
    enum class Box { None, Minimise, Close };
    // The decorations Qt draws: bradient, its own, everywhere up to Qt 6.7
    // and off GNOME later; adwaita, GNOME's look, on GNOME from Qt 6.8.
    enum class Look { Bradient, Adwaita };

    // The window lays the bar out across its top.
    TitleBar(QWidget* window, Look look);

    // Which decoration Qt drew, told by the frame it gave the window.
    static Look LookOfQtFrame(const QMargins& qtFrame);
    // The frame round the client area: this bar on top, thin edges elsewhere,
    // as wide as those of Qt's title bar of that look, its shadow left out.
    static QMargins Frame(Look look);
    // Where a box is, in the bar's coordinates.
    QRect BoxRect(Box box) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    Box BoxAt(QPointF point) const;
    void PaintBradient(QPainter& painter) const;
    void PaintAdwaita(QPainter& painter) const;

    Look look_;
    Box pressed_ = Box::None;
};

} // namespace vcl::qt
