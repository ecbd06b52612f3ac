#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

namespace vcl::qt {

// The tooltip window: a pop-up without a title bar that is never activated,
// painted in clInfoBk with its text in clInfoText.
class HintWindow : public QWidget {
public:
    HintWindow();
    void ActivateHint(const QString& text, QPoint pointer);
    QString Text() const { return text_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void TellShownOrHidden();

    QString text_;
};

} // namespace vcl::qt
