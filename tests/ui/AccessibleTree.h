/*
 * Reads the window's accessibility tree the way a screen reader does and gives the tests a window
 * to read. Descendants flattens the tree, and WithRole and Shown narrow the list without changing
 * its order. The fixture opens the form and waits until the button has the focus; Press and
 * DrawnFortune then tie what was read to the fortune drawn.
 */
#pragma once

#include "tests/ui/MainWindow.h"

#include "fortune/FortuneTable.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <stdexcept>
#include <string>
#include <vector>

namespace test_support {

// Lists each child before what lies below it and leaves out root itself. The pointers stay Qt's
// and die with their widgets.
inline std::vector<QAccessibleInterface*> Descendants(QAccessibleInterface* root)
{
    std::vector<QAccessibleInterface*> found;
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (!child)
            continue;
        found.push_back(child);
        for (QAccessibleInterface* below : Descendants(child))
            found.push_back(below);
    }
    return found;
}

inline std::vector<QAccessibleInterface*> WithRole(QAccessibleInterface* root, QAccessible::Role role)
{
    std::vector<QAccessibleInterface*> found;
    for (QAccessibleInterface* iface : Descendants(root))
        if (iface->role() == role)
            found.push_back(iface);
    return found;
}

inline std::vector<QAccessibleInterface*> Shown(const std::vector<QAccessibleInterface*>& interfaces)
{
    std::vector<QAccessibleInterface*> shown;
    for (QAccessibleInterface* iface : interfaces)
        if (!iface->state().invisible)
            shown.push_back(iface);
    return shown;
}

inline std::string Text(QAccessibleInterface* iface, QAccessible::Text which)
{
    return iface->text(which).toStdString();
}

// What a screen reader finds in the shown window, and what it is told while
// the user presses the button.
class MainWindowAccessibility : public MainWindow {
protected:
    void SetUp() override
    {
        ShowActive();
        // Press sends its key to whatever holds the focus, so the button must have it first.
        ASSERT_TRUE(WaitUntil([&] { return form->Button1->Focused(); }, 1000));
        window = QAccessible::queryAccessibleInterface(form->Handle());
        ASSERT_NE(window, nullptr);
    }

    void Press()
    {
        QTest::keyClick(form->Handle()->windowHandle(), Qt::Key_Space);
        QApplication::processEvents();
    }

    // The fortune the shown picture stands for.
    const fortune::TFortune& DrawnFortune() const
    {
        // A null picture matches no entry, so the search falls through to the throw.
        vcl::TImage* picture = VisiblePicture();
        for (const fortune::TFortune& drawn : fortune::FortuneTable())
            if (picture && fortune::ControlName(drawn.picture) == picture->Name())
                return drawn;
        throw std::logic_error("no fortune picture is shown");
    }

    // Not owned, and unusable once form is reset.
    QAccessibleInterface* window = nullptr;
};

} // namespace test_support
