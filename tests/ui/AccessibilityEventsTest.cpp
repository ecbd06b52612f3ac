#include "tests/ui/AccessibleTree.h"

#include <set>

// Run on X11 with the accessibility bus switched on (with-accessibility-bus.sh):
// offscreen there is no bridge for events to go through.
namespace {

using namespace test_support;

// Screen readers are told of the new message and of the picture that took
// the title's place, as they happen.
class AccessibilityEvents : public MainWindowAccessibility {
protected:
    void SetUp() override
    {
        MainWindowAccessibility::SetUp();
        // The tree is asked for before the press, as a screen reader does.
        Descendants(window);
        received.clear();
        QAccessible::installUpdateHandler(&Record);
        QAccessible::setActive(true);
        // Events flow only through a platform's accessibility bridge, and only
        // while a screen reader has it switched on.
        ASSERT_TRUE(QAccessible::isActive()) << "no accessibility bridge is switched on";
    }
    void TearDown() override
    {
        QAccessible::installUpdateHandler(nullptr);
        QAccessible::setActive(false);
    }

    static void Record(QAccessibleEvent* event)
    {
        if (QAccessibleInterface* iface = event->accessibleInterface())
            received.push_back({event->type(),
                                iface->role(),
                                iface->text(QAccessible::Name).toStdString(),
                                iface->text(QAccessible::Description).toStdString(),
                                bool(iface->state().invisible)});
    }

    struct Received {
        QAccessible::Event type;
        QAccessible::Role role;
        std::string name;
        std::string description;
        bool invisible;
    };
    static inline std::vector<Received> received;
};

TEST_F(AccessibilityEvents, ThePressAnnouncesTheMessageAndThePictures)
{
    Press();
    const fortune::TFortune& drawn = DrawnFortune();

    bool messageAnnounced = false;
    std::set<std::string> pictureChanges;
    for (const Received& event : received) {
        if (event.type == QAccessible::NameChanged && event.role == QAccessible::StaticText)
            messageAnnounced = messageAnnounced || event.name == drawn.text;
        if (event.type == QAccessible::StateChanged && event.role == QAccessible::Graphic)
            pictureChanges.insert(event.description + (event.invisible ? " hidden" : " shown"));
    }
    EXPECT_TRUE(messageAnnounced);
    EXPECT_EQ(pictureChanges, (std::set<std::string>{"楽しい、楽しい、ルナパだよ～ hidden", drawn.hint + " shown"}));
}

} // namespace
