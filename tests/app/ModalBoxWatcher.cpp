/*
 * Polls every 10 ms from a timer, which keeps firing inside a box's own event loop; a visible box
 * is recorded, shown to WhileShown, then closed through its OK button, which it must have.
 */
#include "ModalBoxWatcher.h"

#include <QAbstractButton>
#include <QApplication>

ModalBoxWatcher::ModalBoxWatcher()
{
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        boxes_.push_back({box->windowTitle(),
                          box->text(),
                          box->textFormat(),
                          box->icon(),
                          box->windowModality(),
                          int(box->buttons().size())});
        if (WhileShown)
            WhileShown();
        box->button(QMessageBox::Ok)->click();
    });
    timer_.start();
}
