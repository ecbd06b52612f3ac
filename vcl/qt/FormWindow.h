#pragma once

#include "vcl/Form.h"
#include "vcl/qt/ControlHost.h"
#include "vcl/qt/TitleBar.h"

#include <QMargins>
#include <QSize>
#include <QWidget>

#include <memory>
#include <optional>

class QScrollArea;

namespace vcl::qt {

class ControlSurface;
class FrameExtentsWatch;

// The top-level window of a form. Its whole inside is a scroll area whose
// widget is the form's client surface. It deals with the window manager on
// the form's behalf: a single border that cannot be dragged, the place in
// the centre of the desktop, and the window's size at every scale.
class FormWindow : public QWidget, public ControlHost {
public:
    // A title bar with the system menu, minimise, maximise and close boxes.
    explicit FormWindow(TForm& form);
    ~FormWindow() override;

    TWinControl& HostedControl() const override { return form_; }
    ControlSurface* Surface() const { return surface_; }

    void CreateNativeWindow(TBorderStyle borderStyle);
    // The size the client area keeps in the normal state, and takes in it.
    void SetClientSize(QSize size);
    void PlaceBeforeShowing(TWindowState state, bool centreOnDesktop);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ApplyFrameStyle();
    void FollowWindowState(TWindowState state);
    // The window keeps its size in logical pixels at a new device pixel ratio.
    void FollowDevicePixelRatio();
    void FollowScreenScale();
    bool ClientGrown() const;
    void CentreOnDesktop();
    void CentreWithFrame(const QMargins& frame);
    bool QtDrawsTitleBarOfFixedSize() const;
    void DrawOwnTitleBar(TitleBar::Look look);

    TForm& form_;
    QScrollArea* scrollArea_;
    ControlSurface* surface_;
    TitleBar* titleBar_ = nullptr;
    bool ownTitleBarQueued_ = false;
    // The device pixel ratio the window was last laid out for.
    qreal ratio_;
    TBorderStyle borderStyle_ = TBorderStyle::bsSizeable;
    // The state the window shows in, then the one the window manager gave it.
    TWindowState state_ = TWindowState::wsNormal;
    QSize clientSize_;
    std::unique_ptr<FrameExtentsWatch> lateFrameWatch_;
    // The frame reported late while the window was not in its normal state.
    std::optional<QMargins> frameToCentreWith_;
    // Between asking the window manager to maximise again and the window grown.
    bool maximisingAgain_ = false;
};

} // namespace vcl::qt
