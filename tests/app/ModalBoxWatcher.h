#pragma once

#include <QMessageBox>
#include <QString>
#include <QTimer>

#include <functional>
#include <vector>

// Answers every modal message box that opens while it watches, recording
// what each one looked like.
class ModalBoxWatcher {
public:
    struct Seen {
        QString caption;
        QString text;
        Qt::TextFormat textFormat;
        QMessageBox::Icon icon;
        Qt::WindowModality modality;
        int buttonCount;
    };

    ModalBoxWatcher();
    const std::vector<Seen>& Boxes() const { return boxes_; }
    // Runs while each box is up, before it is answered.
    std::function<void()> WhileShown;

private:
    QTimer timer_;
    std::vector<Seen> boxes_;
};
