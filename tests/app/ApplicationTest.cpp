/*
 * Drives the application object through Qt events and checks what a user would see: error boxes,
 * windows, and how a run starts and ends. The tests share the one application made in main, so the
 * ApplicationTest fixture clears its components and the end deadline after each test. Forms are
 * built through CreateForm or RunApplication, and handlers installed by the tests make them fail
 * or close. Boxes are counted as soon as the opening call returns, so a ModalBoxWatcher must be
 * running before it. The parameterised suites run one body over a table of failures or of ways to
 * end.
 */
#include "tests/vcl/TestSupport.h"

#include "app/Entry.h"

#include "vcl/Application.h"
#include "vcl/Button.h"
#include "vcl/Exceptions.h"
#include "vcl/Form.h"
#include "vcl/SessionEnd.h"

#include "ModalBoxWatcher.h"

#include <QApplication>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <new>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace vcl;

namespace {

// A form with one button, built by hand; what a press does is up to the test.
class ButtonForm : public TForm {
public:
    explicit ButtonForm(TComponent* owner) : TForm(owner)
    {
        button = Create<TButton>(this);
        button->SetBounds(10, 10, 95, 25);
        button->SetCaption("押す");
        button->SetParent(this);
        button->OnClick = [this](TComponent*) {
            // Counted before onPress runs, so a press whose handler throws still adds one. The
            // handler failure test relies on this when it expects 2 after one failing press and
            // one plain press.
            ++presses;
            if (onPress)
                onPress();
        };
        SetClientSize(200, 100);
    }

    // QTest sends the key press and release straight to the button's widget, so OnClick is reached
    // without a mouse position or an uncovered window.
    void Press() { QTest::keyClick(button->Handle(), Qt::Key_Space); }

    TButton* button;
    int presses = 0;
    std::function<void()> onPress;
};

// A form whose definition is missing, so building it fails.
class TMissingForm : public TForm {
public:
    // The empty definition is what makes ReadDefinition fail; the tests below expect EResNotFound
    // from it.
    explicit TMissingForm(TComponent* owner) : TForm(owner) { ReadDefinition("TMissingForm", {}); }
};

// A form whose OnCreate handler fails.
class FailingCreateForm : public TForm {
public:
    explicit FailingCreateForm(TComponent* owner) : TForm(owner)
    {
        OnCreate = [](TComponent*) { throw Exception("作成に失敗"); };
        SetClientSize(200, 100);
    }
};

// A form that looks, while it is being built, at the reference it is built for.
class SelfCheckingForm;
SelfCheckingForm* selfCheckingReference = nullptr;

class SelfCheckingForm : public TForm {
public:
    // The comparison runs while the form is under construction, so it is true only if CreateForm
    // stored the new address before calling this constructor.
    explicit SelfCheckingForm(TComponent* owner) : TForm(owner), sawItself(selfCheckingReference == this) {}
    bool sawItself;
};

// The application object outlives each test, so whatever a test creates in it must be gone before
// the next one: FailedConstructionLeavesNoForm, for one, expects no main form and a component
// count of 0.
class ApplicationTest : public testing::Test {
protected:
    void TearDown() override
    {
        // A signal a test raised would otherwise end the process two seconds
        // later, in the middle of a later test.
        vcl::CancelEndDeadline();
        Application->DestroyComponents();
    }
};

// Handles what is waiting in the queue, so that whatever a press left to do,
// a box among it, has been done.
void HandleWhatIsWaiting()
{
    // The posted call lands behind what is already queued, and Qt delivers posted events of equal
    // priority in order. Once reached turns true, the earlier ones have been handled.
    bool reached = false;
    QMetaObject::invokeMethod(
        qApp, [&] { reached = true; }, Qt::QueuedConnection);
    // An ASSERT in a void helper leaves just the helper: after 5 seconds without success the
    // failure is recorded, but the calling test goes on.
    ASSERT_TRUE(test_support::WaitUntil([&] { return reached; }, 5000));
}

// Qt counts tooltips among the top-level widgets, so they are left out. The entry test uses the
// result to show that a failed start leaves nothing on screen.
std::vector<QWidget*> VisibleWindows()
{
    std::vector<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowType() != Qt::ToolTip)
            windows.push_back(widget);
    return windows;
}

// The end of the message decides, compared with '.' (0x2E). "a/" ends in 0x2F and gains a full
// stop, while "x-" ends in 0x2D and "x!" in 0x21, so both stay as they are. A Japanese full stop
// lies far above ASCII and still gains one. An empty message stays empty.
TEST(ErrorBoxTextTest, FullStopFollowsWhatSortsAfterAFullStop)
{
    struct Case {
        const char* message;
        const char* shown;
    };
    const Case cases[] = {
        {"abc", "abc."},
        {"1", "1."},
        {"x.", "x."},
        {"x!", "x!"},
        {"x)", "x)"},
        {"x ", "x "},
        {"x-", "x-"},
        {"a/", "a/."},
        {"。", "。."},
        {"TForm1 リソースが見つかりません", "TForm1 リソースが見つかりません."},
        {"JPEG エラー #42", "JPEG エラー #42."},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorBoxText(c.message), c.shown) << "message: \"" << c.message << '"';
}

TEST_F(ApplicationTest, ErrorBoxIsApplicationModalUnderTheTitle)
{
    ButtonForm* form = nullptr;
    Application->CreateForm(form);
    form->Show();
    QTRY_VERIFY(form->Handle()->isVisible());

    ModalBoxWatcher watcher;
    // Starting at -1 tells a callback that did not run from one that ran and saw 0 presses.
    int pressesWhileUp = -1;
    watcher.WhileShown = [&] {
        // A real click on the button reaches the window system's input path,
        // which refuses it while the box is up.
        QTest::mouseClick(form->Handle()->windowHandle(),
                          Qt::LeftButton,
                          {},
                          form->button->Handle()->mapTo(form->Handle(), QPoint(40, 12)));
        pressesWhileUp = form->presses;
    };
    Application->ShowException(Exception("壊れています"));

    ASSERT_EQ(watcher.Boxes().size(), 1u);
    const auto& box = watcher.Boxes().front();
    EXPECT_EQ(box.caption, QStringLiteral("ルナパ２００２"));
    EXPECT_EQ(box.text, QStringLiteral("壊れています."));
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.modality, Qt::ApplicationModal);
    EXPECT_EQ(box.buttonCount, 1);
    EXPECT_EQ(pressesWhileUp, 0);

    // The same click as before, now without a box. It shows that the 0 above came from the modal
    // block and not from a click that misses the button.
    QTest::mouseClick(form->Handle()->windowHandle(),
                      Qt::LeftButton,
                      {},
                      form->button->Handle()->mapTo(form->Handle(), QPoint(40, 12)));
    EXPECT_EQ(form->presses, 1) << "the window takes input again once the box is gone";
}

TEST_F(ApplicationTest, MessagesThatLookLikeMarkupAreShownAsPlainText)
{
    const QString markup = QStringLiteral("<b>壊れ</b>ています<br>&amp;");
    // Without this guard the test would prove little: for text Qt does not take for markup,
    // automatic detection looks the same as plain text.
    ASSERT_TRUE(Qt::mightBeRichText(markup)) << "the message must be one Qt would take for rich text";
    ModalBoxWatcher watcher;
    Application->ShowException(Exception(markup.toStdString()));
    // The second route to a box, for an exception that is not a vcl one, which has to be thrown
    // and caught to obtain an exception_ptr.
    try {
        throw std::runtime_error(markup.toStdString());
    } catch (...) {
        Application->HandleException(std::current_exception());
    }

    ASSERT_EQ(watcher.Boxes().size(), 2u);
    // The first box alone is compared in full, because the box for a foreign exception also names
    // the type. The text format is checked for both.
    EXPECT_EQ(watcher.Boxes()[0].text, markup + QLatin1Char('.'));
    for (const auto& box : watcher.Boxes())
        EXPECT_EQ(box.textFormat, Qt::PlainText) << box.text.toStdString();
}

TEST_F(ApplicationTest, EmptyMessageGivesABoxWithNoText)
{
    ModalBoxWatcher watcher;
    Application->ShowException(Exception(""));
    ASSERT_EQ(watcher.Boxes().size(), 1u);
    EXPECT_TRUE(watcher.Boxes().front().text.isEmpty());
}

TEST_F(ApplicationTest, FailedConstructionLeavesNoForm)
{
    TMissingForm* form = nullptr;
    EXPECT_THROW(Application->CreateForm(form), EResNotFound);
    // The reference is set before the form is built, as the next test shows, so null here means
    // that it was put back when the constructor threw.
    EXPECT_EQ(form, nullptr);
    EXPECT_EQ(Application->MainForm(), nullptr);
    EXPECT_EQ(Application->ComponentCount(), 0);
}

TEST_F(ApplicationTest, ReferenceIsSetBeforeTheFormIsBuilt)
{
    // The global itself is passed as the reference, which lets the constructor look at the very
    // variable CreateForm is filling.
    Application->CreateForm(selfCheckingReference);
    ASSERT_NE(selfCheckingReference, nullptr);
    EXPECT_TRUE(selfCheckingReference->sawItself);
    EXPECT_EQ(Application->MainForm(), selfCheckingReference);
}

TEST_F(ApplicationTest, ExceptionInOnCreateIsReportedAndBuildingGoesOn)
{
    FailingCreateForm* form = nullptr;
    // Has to exist before CreateForm, since the box for the failing handler opens during that
    // call. Unlike a throwing constructor, a throwing OnCreate leaves the form in place as the
    // main form.
    ModalBoxWatcher watcher;
    Application->CreateForm(form);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Application->MainForm(), form);
    ASSERT_EQ(watcher.Boxes().size(), 1u);
    EXPECT_EQ(watcher.Boxes().front().text, QStringLiteral("作成に失敗."));
}

// What a handler throws, and the box that reports it, if any: its caption,
// its whole text where it is known, else parts of it.
struct FailingHandlerCase {
    // Becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    std::function<void()> fail;
    const char* caption; // null: no box
    // Empty means that the whole text is not compared; textHolds then gives the parts to look for.
    QString text;
    std::vector<QString> textHolds;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name in place of the
// object's raw bytes.
void PrintTo(const FailingHandlerCase& c, std::ostream* out) { *out << c.name; }

// ApplicationTest already derives from testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would add a second Test base.
class ApplicationHandlerFailure : public ApplicationTest, public testing::WithParamInterface<FailingHandlerCase> {};

TEST_P(ApplicationHandlerFailure, IsReportedAsItsKindAsksAndTheNextPressWorks)
{
    ButtonForm* form = nullptr;
    Application->CreateForm(form);
    form->Show();
    ModalBoxWatcher watcher;
    form->onPress = GetParam().fail;
    form->Press();
    // The box may be opened from the queue and not inside the press, so the boxes are counted
    // after the queue has been handled.
    HandleWhatIsWaiting();
    if (!GetParam().caption) {
        EXPECT_TRUE(watcher.Boxes().empty());
    } else {
        ASSERT_EQ(watcher.Boxes().size(), 1u);
        EXPECT_EQ(watcher.Boxes().front().caption, QString::fromUtf8(GetParam().caption));
        if (!GetParam().text.isEmpty()) {
            EXPECT_EQ(watcher.Boxes().front().text, GetParam().text);
        }
        for (const QString& part : GetParam().textHolds)
            EXPECT_TRUE(watcher.Boxes().front().text.contains(part)) << watcher.Boxes().front().text.toStdString();
    }

    // Remembered so that the second press, which has no onPress to run, can be shown to work
    // without opening another box.
    const std::size_t boxes = watcher.Boxes().size();
    form->onPress = nullptr;
    form->Press();
    HandleWhatIsWaiting();
    EXPECT_EQ(form->presses, 2);
    EXPECT_EQ(watcher.Boxes().size(), boxes);
}

INSTANTIATE_TEST_SUITE_P(
    Throwing, ApplicationHandlerFailure,
    testing::Values(FailingHandlerCase{"AnAbortIsDropped", [] { throw EAbort(); }, nullptr, {}, {}},
                    FailingHandlerCase{"AnExceptionGoesToTheErrorBox",
                                       [] { throw Exception("押せません"); },
                                       "ルナパ２００２",
                                       QStringLiteral("押せません."),
                                       {}},
                    FailingHandlerCase{"ForeignObjectsGoToABoxNamingTheirType",
                                       [] { throw std::runtime_error("boom"); },
                                       "アプリケーション エラー",
                                       {},
                                       {QStringLiteral("std::runtime_error"), QStringLiteral("boom")}}),
    [](const testing::TestParamInfo<FailingHandlerCase>& info) { return std::string(info.param.name); });

// What ends a run, and how many presses it takes.
struct RunEndCase {
    const char* name;
    // Called from inside the running loop. It has to bring about the end of the run, or Run would
    // not return and the test would hang.
    std::function<void(ButtonForm&)> end;
    // Expected count at the end: 1 where the run is ended through the button, 0 where the button
    // is not involved.
    int presses;
};

void PrintTo(const RunEndCase& c, std::ostream* out) { *out << c.name; }

class ApplicationRunEnd : public ApplicationTest, public testing::WithParamInterface<RunEndCase> {};

// The main window stays up, unchanged, until the program ends.
TEST_P(ApplicationRunEnd, EndsTheRunAndLeavesTheWindowUp)
{
    ButtonForm* form = nullptr;
    Application->CreateForm(form);
    bool loopRan = false;
    QObject thisTest;
    // A zero timer fires once the loop handles events, so the lambda sees the run in progress.
    // With thisTest as context the call is dropped if the test's locals are already gone.
    QTimer::singleShot(0, &thisTest, [&] {
        loopRan = Application->Running();
        GetParam().end(*form);
    });
    Application->Run();
    // Cancelled straight after Run, so that the deadline a signal starts cannot expire during the
    // checks below.
    vcl::CancelEndDeadline();
    EXPECT_TRUE(loopRan);
    EXPECT_TRUE(Application->Terminated());
    EXPECT_FALSE(Application->Running());
    EXPECT_EQ(form->presses, GetParam().presses);
    EXPECT_TRUE(form->Handle()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(By, ApplicationRunEnd,
                         testing::Values(RunEndCase{"ClosingTheMainForm",
                                                    [](ButtonForm& form) {
                                                        form.onPress = [&form] { form.Close(); };
                                                        form.Press();
                                                    },
                                                    1},
                                         RunEndCase{"TheCloseBox", [](ButtonForm& form) { form.Handle()->close(); }, 0},
                                         RunEndCase{"Sigterm", [](ButtonForm&) { std::raise(SIGTERM); }, 0},
                                         RunEndCase{"Sighup", [](ButtonForm&) { std::raise(SIGHUP); }, 0}),
                         [](const testing::TestParamInfo<RunEndCase>& info) { return std::string(info.param.name); });

// The end of a session that comes before the loop runs, while the main form
// is built or even before the application object exists, ends the run at
// once, before the window shows; the next run is not ended by it.
TEST_F(ApplicationTest, ASignalBeforeTheLoopEndsTheRunBeforeTheWindowShows)
{
    for (const int signal : {SIGTERM, SIGHUP}) {
        ButtonForm* form = nullptr;
        Application->CreateForm(form);
        std::raise(signal);
        bool loopRan = false;
        QObject thisTest;
        // Must not fire, as the run is to end before its loop handles events. The timer is still
        // pending afterwards; thisTest going out of scope cancels it before loopRan disappears.
        QTimer::singleShot(0, &thisTest, [&] { loopRan = true; });
        Application->Run();
        vcl::CancelEndDeadline();
        EXPECT_TRUE(Application->Terminated()) << "signal " << signal;
        EXPECT_FALSE(form->Handle()->isVisible()) << "signal " << signal;
        EXPECT_FALSE(loopRan) << "signal " << signal;
        // Removes this round's form, so that the next CreateForm again supplies the main form.
        Application->DestroyComponents();
    }

    ButtonForm* form = nullptr;
    Application->CreateForm(form);
    QObject thisTest;
    // No signal this time. If the earlier request to end were still remembered, the window would
    // not be visible after Run.
    QTimer::singleShot(0, &thisTest, [&] { form->Close(); });
    Application->Run();
    EXPECT_TRUE(form->Handle()->isVisible()) << "a later run shows its window and runs until it closes";
}

TEST_F(ApplicationTest, RunWithoutAMainFormReturnsAtOnce)
{
    // Without a form there is no window whose closing could end the loop, so a Run that entered it
    // would hang here.
    Application->Run();
    EXPECT_FALSE(Application->Running());
}

TEST(StartupShowCommandTest, ReadsOnlyWholeNumbers)
{
    struct Case {
        const char* value;
        int command;
    };
    // 10 is the answer for whatever is refused: empty text, letters, trailing or leading extra
    // characters, a sign, and a number out of range such as 99.
    const Case cases[]
        = {{"3", 3}, {"7", 7}, {"1", 1}, {"", 10}, {"x", 10}, {"3x", 10}, {" 3", 10}, {"-1", 10}, {"99", 10}};
    for (const Case& c : cases) {
        setenv("LUNAPA_SHOW_COMMAND", c.value, 1);
        EXPECT_EQ(StartupShowCommand(), c.command) << "value \"" << c.value << '"';
    }
    // Covers the variable being absent, as opposed to empty, and keeps the last value from
    // reaching later tests.
    unsetenv("LUNAPA_SHOW_COMMAND");
    EXPECT_EQ(StartupShowCommand(), 10);
}

// ---- the entry's steps ----------------------------------------------------

// A form that cannot even be allocated its resources.
class OutOfMemoryForm : public TForm {
public:
    explicit OutOfMemoryForm(TComponent* owner) : TForm(owner) { throw std::bad_alloc(); }
};

TEST_F(ApplicationTest, EntryReportsAFailedMainFormUnderTheTitleAndEndsNormally)
{
    TMissingForm* form = nullptr;
    ModalBoxWatcher watcher;
    // The result is 0 although the form could not be built: the failure shows in the box, not in
    // the returned value.
    EXPECT_EQ(RunApplication("ルナパ２００２", form), 0);
    EXPECT_EQ(form, nullptr);
    ASSERT_EQ(watcher.Boxes().size(), 1u);
    EXPECT_EQ(watcher.Boxes().front().caption, QStringLiteral("ルナパ２００２"));
    EXPECT_EQ(watcher.Boxes().front().text, QStringLiteral("TMissingForm リソースが見つかりません."));
    EXPECT_EQ(watcher.Boxes().front().icon, QMessageBox::Critical);
    EXPECT_TRUE(VisibleWindows().empty());
    EXPECT_FALSE(Application->Running());
}

TEST_F(ApplicationTest, EntryReportsAnExceptionOfAnyKindAndEndsNormally)
{
    OutOfMemoryForm* form = nullptr;
    ModalBoxWatcher watcher;
    EXPECT_EQ(RunApplication("ルナパ２００２", form), 0);
    EXPECT_EQ(form, nullptr);
    ASSERT_EQ(watcher.Boxes().size(), 1u);
    EXPECT_TRUE(watcher.Boxes().front().text.contains(QStringLiteral("std::bad_alloc")));
}

TEST_F(ApplicationTest, EntryRunsTheMainFormUntilItCloses)
{
    ButtonForm* form = nullptr;
    bool loopRan = false;
    QObject thisTest;
    // The form does not exist yet. The lambda captures the pointer by reference and reads it when
    // the loop runs, after RunApplication has filled it in.
    QTimer::singleShot(0, &thisTest, [&] {
        loopRan = Application->Running();
        form->Handle()->close();
    });
    EXPECT_EQ(RunApplication("ルナパ２００２", form), 0);
    EXPECT_TRUE(loopRan);
    EXPECT_EQ(Application->Title(), "ルナパ２００２");
    EXPECT_TRUE(Application->Terminated());
}

} // namespace
