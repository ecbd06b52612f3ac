/*
 * Checks who frees whom among components and what a control's parent link does and does not imply.
 * An owner frees its components, while a parent merely shows a control, so the two may differ and
 * may die in either order. TTracked records the order of destruction in a log, and QPointer shows
 * whether the Qt widgets went too. The controls are made through Create with an owner, or held by
 * the test itself when they have none.
 */
#include "vcl/Bevel.h"
#include "vcl/Button.h"
#include "vcl/Component.h"
#include "vcl/Form.h"
#include "vcl/Image.h"
#include "vcl/Label.h"
#include "vcl/Panel.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace vcl;

// A component that writes its name into a log when it goes.
class TTracked : public TComponent {
public:
    TTracked(TComponent* owner, std::vector<std::string>& log, std::string name) : TComponent(owner), log_(log)
    {
        SetName(std::move(name));
    }
    // The name is still there because this body runs before the TComponent destructor, and so
    // before the base class can free what the component owns.
    ~TTracked() override { log_.push_back(Name()); }

private:
    // Held by reference, so the log must outlive the component. The tests declare it before the
    // root, which is therefore destroyed first.
    std::vector<std::string>& log_;
};

TEST(Ownership, TheOwnerFreesWhatItOwnsTheLastMadeFirst)
{
    std::vector<std::string> log;
    {
        TComponent root(nullptr);
        Create<TTracked>(&root, log, "a");
        TTracked* b = Create<TTracked>(&root, log, "b");
        // Owned by b, not by root, which is why root counts 3 components and not 5.
        Create<TTracked>(b, log, "b1");
        Create<TTracked>(b, log, "b2");
        Create<TTracked>(&root, log, "c");
        EXPECT_EQ(root.ComponentCount(), 3);
        EXPECT_EQ(root.FindComponent("b"), b);
        EXPECT_EQ(b->Owner(), &root);
        EXPECT_TRUE(log.empty());
    }
    // A component logs as its destruction begins; what it owns goes right after.
    EXPECT_EQ(log, (std::vector<std::string>{"c", "b", "b2", "b1", "a"}));
}

TEST(Ownership, DestroyComponentsEmptiesTheOwner)
{
    std::vector<std::string> log;
    TComponent root(nullptr);
    Create<TTracked>(&root, log, "a");
    Create<TTracked>(&root, log, "b");
    // The root itself lives on, so its count and its name lookup can still be asked afterwards.
    root.DestroyComponents();
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(root.ComponentCount(), 0);
    EXPECT_EQ(root.FindComponent("a"), nullptr);
}

TEST(Ownership, AFormTakesItsControlsAndTheirWidgetsWithIt)
{
    // A QPointer turns null when its widget is destroyed. A plain pointer would dangle and could
    // not be checked.
    QPointer<QWidget> window, panelWidget, buttonWidget;
    {
        auto form = std::make_unique<TForm>(nullptr);
        form->SetClientSize(200, 100);
        auto* panel = Create<TPanel>(form.get());
        panel->SetParent(form.get());
        panel->SetBounds(5, 5, 100, 50);
        // The form owns the image although the panel is its parent, so freeing must follow the
        // owner and cope with both links.
        Create<TImage>(form.get())->SetParent(panel);
        Create<TLabel>(form.get())->SetParent(panel);
        Create<TBevel>(form.get())->SetParent(form.get());
        auto* button = Create<TButton>(form.get());
        button->SetParent(form.get());
        form->Show();
        QApplication::processEvents();
        window = form->Handle();
        panelWidget = panel->Handle();
        buttonWidget = button->Handle();
    }
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(panelWidget.isNull());
    EXPECT_TRUE(buttonWidget.isNull());
}

TEST(Ownership, AControlOutlivingItsParentIsLeftWithoutOne)
{
    // Declared outside the block, so the label and the button survive the other form and its
    // panel.
    TForm owner(nullptr);
    auto* label = Create<TLabel>(&owner);
    auto* button = Create<TButton>(&owner);
    QPointer<QWidget> buttonWidget = button->Handle();
    {
        TForm other(nullptr);
        auto* panel = Create<TPanel>(&other);
        panel->SetParent(&other);
        label->SetParent(panel);
        button->SetParent(panel);
        EXPECT_EQ(panel->ControlCount(), 2);
    }
    EXPECT_EQ(label->Parent(), nullptr);
    EXPECT_EQ(button->Parent(), nullptr);
    EXPECT_FALSE(buttonWidget.isNull()) << "the button's widget belongs to the button, not to the panel";
    // Changing the caption now must not reach for the panel that is gone.
    label->SetCaption("still here");
}

TEST(Ownership, AControlGoingAwayLeavesItsParent)
{
    TForm form(nullptr);
    // No owner is given, so the unique_ptr alone frees the label. SetParent must not take over
    // ownership, or reset would free it twice.
    auto label = std::make_unique<TLabel>(nullptr);
    label->SetParent(&form);
    auto* bevel = Create<TBevel>(&form);
    bevel->SetParent(&form);
    EXPECT_EQ(form.ControlCount(), 2);
    label.reset();
    // Stops the test here on a wrong count, since Controls(0) needs an entry to return.
    ASSERT_EQ(form.ControlCount(), 1);
    EXPECT_EQ(form.Controls(0), bevel);
}

} // namespace
