#include "tests/ui/AccessibleTree.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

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
        QAccessibleInterface* iface = event->accessibleInterface();
        if (!iface)
            return;
        Received got{event->type(),
                     iface->role(),
                     iface->text(QAccessible::Name).toStdString(),
                     iface->text(QAccessible::Description).toStdString(),
                     bool(iface->state().invisible),
                     {},
                     {}};
        if (event->type() == QAccessible::TextUpdated) {
            auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
            got.removed = update->textRemoved().toStdString();
            got.inserted = update->textInserted().toStdString();
        }
        received.push_back(got);
    }

    struct Received {
        QAccessible::Event type;
        QAccessible::Role role;
        std::string name;
        std::string description;
        bool invisible;
        std::string removed;
        std::string inserted;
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

// The panel takes the name of the picture it now shows, and the label's text
// changes as a text, the empty one giving way to the message.
TEST_F(AccessibilityEvents, ThePressRenamesThePanelAndChangesTheLabelsText)
{
    Press();
    const fortune::TFortune& drawn = DrawnFortune();
    const std::string pictureName = VisiblePicture()->AccessibleText();

    std::vector<std::string> panelNames;
    std::vector<std::pair<std::string, std::string>> textChanges;
    for (const Received& event : received) {
        if (event.type == QAccessible::NameChanged && event.role == QAccessible::Pane)
            panelNames.push_back(event.name);
        if (event.type == QAccessible::TextUpdated && event.role == QAccessible::StaticText)
            textChanges.emplace_back(event.removed, event.inserted);
    }
    ASSERT_FALSE(panelNames.empty());
    EXPECT_EQ(panelNames.back(), pictureName);
    EXPECT_EQ(textChanges, (std::vector<std::pair<std::string, std::string>>{{"", drawn.text}}));
}

} // namespace
