#include "vcl/WidgetSet.h"

#include <QApplication>
#include <QMessageBox>

namespace vcl::widgetset {

void ShowErrorBox(const QString& caption, const QString& text)
{
    QWidget* previouslyActive = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, previouslyActive);
    // A message is shown as it stands: text that looks like markup is not rendered as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    if (previouslyActive)
        previouslyActive->activateWindow();
}

void ShowFaultBox(const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace vcl::widgetset
