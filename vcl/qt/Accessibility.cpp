#include "vcl/qt/Accessibility.h"

#include "vcl/Control.h"
#include "vcl/Form.h"
#include "vcl/Image.h"
#include "vcl/WidgetSet.h"
#include "vcl/qt/ControlSurface.h"
#include "vcl/qt/HintWindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QFontMetrics>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace vcl::qt {
namespace {

QAccessible::Role QtRole(TAccessibleRole role)
{
    switch (role) {
    case TAccessibleRole::StaticText:
        return QAccessible::StaticText;
    case TAccessibleRole::Graphic:
        return QAccessible::Graphic;
    case TAccessibleRole::None:
        break;
    }
    return QAccessible::NoRole;
}

// A graphic control as a screen reader sees it: its role, its text as name,
// its hint as description (as Qt does with a widget's tooltip), its place on
// the screen, and whether it is shown. A text control's text is also readable
// line by line, each line where it is drawn, so that a screen reader's review
// keys go through it as through the window's other lines; a picture tells
// what it shows and its size.
class GraphicControlAccessible : public QAccessibleInterface,
                                 public QAccessibleTextInterface,
                                 public QAccessibleImageInterface {
public:
    explicit GraphicControlAccessible(TGraphicControl& control) : control_(control) {}

    bool isValid() const override { return control_.Parent() != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        QWidget* surface = Surface();
        return surface ? surface->window()->windowHandle() : nullptr;
    }

    QAccessibleInterface* parent() const override
    {
        QWidget* surface = Surface();
        return surface ? QAccessible::queryAccessibleInterface(surface) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return Text();
        case QAccessible::Description:
            return QString::fromStdString(control_.Hint());
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        QWidget* surface = Surface();
        if (!surface)
            return {};
        const QRect bounds = control_.BoundsRect();
        return {surface->mapToGlobal(bounds.topLeft()), bounds.size()};
    }
    QAccessible::Role role() const override { return QtRole(control_.AccessibleRole()); }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface && control_.AccessibleRole() == TAccessibleRole::StaticText)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::ImageInterface && dynamic_cast<const TImage*>(&control_))
            return static_cast<QAccessibleImageInterface*>(this);
        return nullptr;
    }

    QString text(int startOffset, int endOffset) const override
    {
        return Text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(Text().size()); }
    // Lines stand one font cell apart from the control's top; a character
    // is as wide as the font advances over it.
    QRect characterRect(int offset) const override
    {
        const QString text = Text();
        if (offset < 0 || offset >= text.size())
            return {};
        // (lastIndexOf from -1 would search from the end)
        const int lineStart = offset > 0 ? int(text.lastIndexOf(u'\n', offset - 1)) + 1 : 0;
        const int line = int(text.left(lineStart).count(u'\n'));
        const QFontMetrics metrics(control_.Font().ToQFont());
        const int left = metrics.horizontalAdvance(text.mid(lineStart, offset - lineStart));
        const int height = control_.Font().CellHeight();
        return {rect().topLeft() + QPoint(left, line * height),
                QSize(metrics.horizontalAdvance(text.at(offset)), height)};
    }
    // The character drawn at a point of the screen; -1 between the lines' ends
    // and the control's edge.
    int offsetAtPoint(const QPoint& point) const override
    {
        for (int offset = 0; offset < characterCount(); ++offset)
            if (characterRect(offset).contains(point))
                return offset;
        return -1;
    }
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        QWidget* surface = Surface();
        state.invisible = !control_.Visible() || !surface || !surface->isVisible();
        return state;
    }

    QString imageDescription() const override { return Text(); }
    QSize imageSize() const override
    {
        const auto* image = dynamic_cast<const TImage*>(&control_);
        return image ? image->PictureSize() : QSize();
    }
    QPoint imagePosition() const override { return rect().topLeft(); }

private:
    QWidget* Surface() const { return control_.Parent() ? control_.Parent()->ClientWidget() : nullptr; }
    QString Text() const { return QString::fromStdString(control_.AccessibleText()); }

    TGraphicControl& control_;
};

// The AT-SPI bridge of Qt 6.4, 6.8 and 6.11 sends a change of name or description with the
// changed object where the new text belongs, which a screen reader cannot
// speak. Those changes are sent here instead, with their texts, on the
// bridge's own connection; every other event goes to the bridge. The changes
// made while one event is handled go out together when it has been, one
// signal a text an object, a description before the name: a screen reader
// speaks what the focused object now describes, then what it is now called.
// Orca 51 takes a name change before a description change that came first,
// and, re-reading the focused object for its new name, takes its new
// description as already known; a screen reader that listens for
// announcements (Orca 48 and later) hears the description announced, then
// the name and description changes, which it no longer needs to speak.
struct TextChange {
    QAccessible::Id object;
    bool name = false;
    bool description = false;
};

std::vector<TextChange>& PendingTextChanges()
{
    static std::vector<TextChange> changes; // the update handler is a plain function
    return changes;
}

QDBusConnection ScreenReaderBus() { return QDBusConnection(QStringLiteral("a11y")); } // the name Qt's bridge gives it

void SendObjectEvent(const QDBusConnection& bus, QAccessible::Id object, const QString& event, const QString& kind,
                     int detail, const QVariant& data)
{
    QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/a11y/atspi/accessible/%1").arg(object),
                                                     QStringLiteral("org.a11y.atspi.Event.Object"),
                                                     event);
    QDBusArgument application;
    application.beginStructure();
    application << bus.baseService() << QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"));
    application.endStructure();
    signal << kind << detail << 0 << QVariant::fromValue(QDBusVariant(data)) << QVariant::fromValue(application);
    bus.send(signal);
}

void SendPropertyChange(const QDBusConnection& bus, QAccessible::Id object, const QString& property,
                        const QString& text)
{
    SendObjectEvent(bus, object, QStringLiteral("PropertyChange"), property, 0, text);
}

// Qt's bridge passes over a change of the invisible state; a screen reader
// that keeps states learns of it as the object shown or hidden.
void SendVisibilityChange(QAccessibleInterface* iface)
{
    const QDBusConnection bus = ScreenReaderBus();
    if (!bus.isConnected() || !iface->isValid())
        return;
    const int shown = iface->state().invisible ? 0 : 1;
    const QAccessible::Id object = QAccessible::uniqueId(iface);
    for (const QString& state : {QStringLiteral("visible"), QStringLiteral("showing")})
        SendObjectEvent(bus, object, QStringLiteral("StateChanged"), state, shown, 0);
}

// Whether a client of the bus listens for announcements, as the registry
// knows from the events its clients asked for. A registry that does not
// answer in time counts as no.
bool AnnouncementsHeard(const QDBusConnection& bus)
{
    const QString announcement = QStringLiteral("object:announcement");
    const QDBusMessage reply = bus.call(QDBusMessage::createMethodCall(QStringLiteral("org.a11y.atspi.Registry"),
                                                                       QStringLiteral("/org/a11y/atspi/registry"),
                                                                       QStringLiteral("org.a11y.atspi.Registry"),
                                                                       QStringLiteral("GetRegisteredEvents")),
                                        QDBus::Block,
                                        250);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    const QDBusArgument events = reply.arguments().constFirst().value<QDBusArgument>();
    bool heard = false;
    events.beginArray();
    while (!events.atEnd()) {
        QString listener;
        QString event;
        events.beginStructure();
        events >> listener >> event;
        events.endStructure();
        // The registry names an event as the bus does ("Object:Announcement:"),
        // and a listener for every event of a kind ("Object:") hears it too.
        QString kind = event.toLower();
        while (kind.endsWith(u':'))
            kind.chop(1);
        if (kind.isEmpty() || kind == announcement || announcement.startsWith(kind + u':'))
            heard = true;
    }
    events.endArray();
    return heard;
}

void SendAnnouncement(const QDBusConnection& bus, QAccessible::Id object, const QString& text)
{
    constexpr int politely = 1; // ATSPI_LIVE_POLITE: after what is being said
    SendObjectEvent(bus, object, QStringLiteral("Announcement"), QString(), politely, text);
}

void SendPendingTextChanges()
{
    const std::vector<TextChange> changes = std::exchange(PendingTextChanges(), {});
    const QDBusConnection bus = ScreenReaderBus();
    if (!bus.isConnected())
        return;
    std::optional<bool> announcementsHeard;
    for (const TextChange& change : changes) {
        QAccessibleInterface* iface = QAccessible::accessibleInterface(change.object);
        if (!iface || !iface->isValid())
            continue;
        const QString description = iface->text(QAccessible::Description);
        bool announced = false;
        if (change.description && change.name && !description.isEmpty()) {
            if (!announcementsHeard)
                announcementsHeard = AnnouncementsHeard(bus);
            announced = *announcementsHeard;
        }
        if (announced)
            SendAnnouncement(bus, change.object, description);
        else if (change.description)
            SendPropertyChange(bus, change.object, QStringLiteral("accessible-description"), description);
        if (change.name)
            SendPropertyChange(bus, change.object, QStringLiteral("accessible-name"), iface->text(QAccessible::Name));
        if (announced)
            SendPropertyChange(bus, change.object, QStringLiteral("accessible-description"), description);
    }
}

void QueueTextChange(QAccessibleEvent* event)
{
    const QAccessible::Id object = QAccessible::uniqueId(event->accessibleInterface());
    std::vector<TextChange>& changes = PendingTextChanges();
    if (changes.empty())
        QMetaObject::invokeMethod(QCoreApplication::instance(), &SendPendingTextChanges, Qt::QueuedConnection);
    auto change = std::find_if(
        changes.begin(), changes.end(), [object](const TextChange& pending) { return pending.object == object; });
    if (change == changes.end())
        change = changes.insert(changes.end(), TextChange{object});
    (event->type() == QAccessible::NameChanged ? change->name : change->description) = true;
}

void SendToScreenReader(QAccessibleEvent* event)
{
    if ((event->type() == QAccessible::NameChanged || event->type() == QAccessible::DescriptionChanged)
        && event->accessibleInterface()) {
        QueueTextChange(event);
        return;
    }
    if (event->type() == QAccessible::StateChanged && event->accessibleInterface()
        && static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().invisible) {
        SendVisibilityChange(event->accessibleInterface());
        return;
    }
    // Without a handler of its own Qt hands the event to its bridge.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&SendToScreenReader);
}

} // namespace

// A control surface with its graphic children among its accessible ones, in
// the order of the control's children, beside the windowed ones. A panel's
// reads as a panel that can hold the focus (the arrow keys bring it there),
// under the name and description its control gives; a form's client area's as
// a plain filler.
class SurfaceAccessible : public QAccessibleWidget {
public:
    explicit SurfaceAccessible(ControlSurface& surface)
        : QAccessibleWidget(&surface, IsPane(surface) ? QAccessible::Pane : QAccessible::Client),
          control_(surface.HostedControl())
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const std::string own = t == QAccessible::Name          ? control_.AccessibleName()
                                : t == QAccessible::Description ? control_.AccessibleDescription()
                                                                : std::string();
        return own.empty() ? QAccessibleWidget::text(t) : QString::fromStdString(own);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (role() == QAccessible::Pane)
            state.focusable = control_.CanFocus();
        return state;
    }

    int childCount() const override { return int(Children().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const auto children = Children();
        return index >= 0 && index < int(children.size()) ? children[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto children = Children();
        const auto found = std::find(children.begin(), children.end(), child);
        return found == children.end() ? -1 : int(found - children.begin());
    }
    // The topmost shown child under a point of the screen.
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const auto children = Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (!(*it)->state().invisible && (*it)->rect().contains(x, y))
                return *it;
        return nullptr;
    }

private:
    static bool IsPane(const ControlSurface& surface) { return !dynamic_cast<TForm*>(&surface.HostedControl()); }

    std::vector<QAccessibleInterface*> Children() const
    {
        std::vector<QAccessibleInterface*> children;
        for (int i = 0; i < control_.ControlCount(); ++i) {
            TControl* child = control_.Controls(i);
            if (auto* windowed = dynamic_cast<TWinControl*>(child)) {
                if (auto* iface = QAccessible::queryAccessibleInterface(windowed->Handle()))
                    children.push_back(iface);
            } else if (auto* graphic = dynamic_cast<TGraphicControl*>(child);
                       graphic && graphic->AccessibleRole() != TAccessibleRole::None) {
                children.push_back(graphic->Accessible().Interface());
            }
        }
        return children;
    }

    TWinControl& control_;
};

// A form's window, which says whether its frame lets it be resized.
class FormAccessible : public QAccessibleWidget {
public:
    FormAccessible(QWidget& window, const TForm& form) : QAccessibleWidget(&window, QAccessible::Window), form_(form) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.sizeable = form_.BorderStyle() == TBorderStyle::bsSizeable;
        return state;
    }

private:
    const TForm& form_;
};

// The hint window is a tool tip, named by the hint it shows.
class HintWindowAccessible : public QAccessibleWidget {
public:
    explicit HintWindowAccessible(HintWindow& window) : QAccessibleWidget(&window, QAccessible::ToolTip) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const HintWindow*>(widget())->Text();
        return QAccessibleWidget::text(t);
    }
};

void InstallSurfaceAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
            if (auto* surface = dynamic_cast<ControlSurface*>(object))
                return new SurfaceAccessible(*surface);
            // A form's own window reads as a window (a frame to AT-SPI), not as a pane.
            auto* host = dynamic_cast<ControlHost*>(object);
            if (auto* form = host ? dynamic_cast<TForm*>(&host->HostedControl()) : nullptr)
                return new FormAccessible(*static_cast<QWidget*>(object), *form);
            if (auto* hint = dynamic_cast<HintWindow*>(object))
                return new HintWindowAccessible(*hint);
            return nullptr;
        });
        QAccessible::installUpdateHandler(&SendToScreenReader);
        return true;
    }();
    (void)installed;
}

} // namespace vcl::qt

namespace vcl::widgetset {

QAccessibleInterface* CreateGraphicControlAccessible(TGraphicControl& control)
{
    return new qt::GraphicControlAccessible(control);
}

} // namespace vcl::widgetset
