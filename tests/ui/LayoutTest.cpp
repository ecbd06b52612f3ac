#include "tests/ui/MainWindow.h"

#include "fortune/FortuneTable.h"

#include "vcl/Screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>
#include <QWindow>

#include <string>
#include <string_view>

namespace {

using namespace vcl;
using test_support::MainWindow;

using MainWindowLayout = MainWindow;

struct PlaceCase {
    const char* name;
    const char* parent;
    QRect bounds;
};

// Every control's place at 96 pixels per inch, in definition order; the
// label's as it measures its empty text.
constexpr PlaceCase kPlacesAt96[] = {
    {"Bevel1", "Form1", {5, 220, 290, 80}},
    {"label", "Form1", {16, 229, 4, 13}},
    {"Panel1", "Form1", {5, 5, 290, 210}},
    {"title", "Panel1", {5, 5, 280, 200}},
    {"Image1", "Panel1", {5, 5, 280, 200}},
    {"Image2", "Panel1", {5, 5, 280, 200}},
    {"Image3", "Panel1", {5, 5, 280, 200}},
    {"Image4", "Panel1", {5, 5, 280, 200}},
    {"Image5", "Panel1", {5, 5, 280, 200}},
    {"Image6", "Panel1", {5, 5, 280, 200}},
    {"Image7", "Panel1", {5, 5, 280, 200}},
    {"Image8", "Panel1", {5, 5, 280, 200}},
    {"Button1", "Form1", {104, 304, 95, 25}},
};

TEST_F(MainWindowLayout, EveryControlHasItsPlaceAndSizeAt96PixelsPerInch)
{
    const auto& places = kPlacesAt96;
    ASSERT_EQ(form->ComponentCount(), int(std::size(places)));
    for (int index = 0; index < form->ComponentCount(); ++index) {
        const PlaceCase& place = places[index];
        auto* control = dynamic_cast<TControl*>(form->Component(index));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->Name(), place.name) << "definition order";
        EXPECT_EQ(control->BoundsRect(), place.bounds) << place.name;
        ASSERT_NE(control->Parent(), nullptr);
        EXPECT_EQ(control->Parent()->Name(), place.parent) << place.name;
    }
    // The windowed ones' widgets lie exactly there too.
    EXPECT_EQ(form->Panel1->Handle()->geometry(), QRect(5, 5, 290, 210));
    EXPECT_EQ(form->Button1->Handle()->geometry(), QRect(104, 304, 95, 25));
}

TEST_F(MainWindowLayout, TheClientAreaIs300By331WithoutScrollBars)
{
    ShowActive();
    EXPECT_EQ(form->ClientWidth(), 300);
    EXPECT_EQ(form->ClientHeight(), 331);
    EXPECT_EQ(form->ClientWidget()->size(), QSize(300, 331));
    EXPECT_EQ(form->ClientWidget()->mapTo(form->Handle(), QPoint(0, 0)), QPoint(0, 0));
    EXPECT_EQ(form->ScrollRange(), QSize(295, 329));
    const auto* scrollArea = form->Handle()->findChild<QScrollArea*>();
    ASSERT_NE(scrollArea, nullptr);
    EXPECT_FALSE(scrollArea->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(scrollArea->verticalScrollBar()->isVisible());
}

TEST_F(MainWindowLayout, TheCaptionIsExact)
{
    const QString caption = QString::fromUtf8(" ルナパ　２００２");
    ASSERT_EQ(caption.size(), 9);
    EXPECT_EQ(form->Handle()->windowTitle(), caption);
    ShowActive();
    EXPECT_EQ(form->Handle()->windowHandle()->title(), caption);
}

TEST_F(MainWindowLayout, AtStartOnlyTheTitlePictureShows)
{
    EXPECT_EQ(VisiblePicture(), form->title);
    EXPECT_TRUE(form->Panel1->Visible());
    EXPECT_TRUE(form->Button1->Visible());
    EXPECT_EQ(form->Button1->Caption(), "おみくじを引く");
    EXPECT_EQ(form->label->Caption(), "");
    EXPECT_FALSE(form->Visible()) << "hidden until shown";
}

TEST_F(MainWindowLayout, ColoursFontsAndHintsAreTheStoredOnesOrTheParents)
{
    EXPECT_EQ(form->Color(), clBtnFace);
    EXPECT_EQ(form->Panel1->Color(), clAqua);
    for (TControl* control : {static_cast<TControl*>(form->label), static_cast<TControl*>(form->Bevel1)})
        EXPECT_EQ(control->Color(), clBtnFace) << control->Name();
    for (TControl* control : {form->title, form->Image1, form->Image8})
        EXPECT_EQ(control->Color(), clAqua) << control->Name();

    EXPECT_EQ(form->Font().Name(), "ＭＳ Ｐゴシック");
    EXPECT_EQ(form->Font().Charset(), SHIFTJIS_CHARSET);
    EXPECT_EQ(form->Font().Height(), -12);
    EXPECT_EQ(form->Font().Size(), 9);
    for (TControl* control : {static_cast<TControl*>(form->Panel1),
                              static_cast<TControl*>(form->Button1),
                              static_cast<TControl*>(form->Bevel1),
                              static_cast<TControl*>(form->title)}) {
        EXPECT_TRUE(control->Font().SameLook(form->Font())) << control->Name();
        EXPECT_TRUE(control->ParentFont()) << control->Name();
    }
    EXPECT_EQ(form->label->Font().Height(), -13);
    EXPECT_EQ(form->label->Font().Size(), 10);
    EXPECT_FALSE(form->label->ParentFont());
    EXPECT_EQ(form->Button1->Handle()->font().pixelSize(), 12);

    EXPECT_FALSE(form->ShowHint());
    for (TControl* control : {form->title,
                              form->Image1,
                              form->Image2,
                              form->Image3,
                              form->Image4,
                              form->Image5,
                              form->Image6,
                              form->Image7})
        EXPECT_TRUE(control->ShowHint()) << control->Name();
    for (TControl* control : {static_cast<TControl*>(form->Image8),
                              static_cast<TControl*>(form->Panel1),
                              static_cast<TControl*>(form->Button1),
                              static_cast<TControl*>(form->label),
                              static_cast<TControl*>(form->Bevel1)})
        EXPECT_FALSE(control->ShowHint()) << control->Name();
    EXPECT_EQ(form->title->Hint(), "楽しい、楽しい、ルナパだよ～");
}

TEST_F(MainWindowLayout, EachFortunePictureHintsItsFortunesCat)
{
    for (const fortune::TFortune& record : fortune::FortuneTable()) {
        const std::string name(fortune::ControlName(record.picture));
        auto* picture = dynamic_cast<TImage*>(form->FindComponent(name));
        ASSERT_NE(picture, nullptr) << name;
        EXPECT_EQ(picture->Hint(), record.hint) << name;
        EXPECT_EQ(name, "Image" + std::to_string(record.number));
    }
}

TEST_F(MainWindowLayout, IsCentredOnTheDesktopWhenFirstShownAndStaysPutAfter)
{
    EXPECT_EQ(form->Position(), TPosition::poDesktopCenter);
    ShowActive();
    QWidget* window = form->Handle();
    const QSize desktop = QGuiApplication::primaryScreen()->virtualSize();
    EXPECT_EQ(window->frameGeometry().topLeft(), DesktopCenterPosition(desktop, window->frameGeometry().size()));
    EXPECT_EQ(form->Position(), TPosition::poDesigned);

    form->SetVisible(false);
    window->move(10, 20);
    ShowActive();
    EXPECT_EQ(window->pos(), QPoint(10, 20));
}

TEST_F(MainWindowLayout, MaximisingKeepsEveryControlAtTheTopLeft)
{
    ShowActive();
    QWidget* window = form->Handle();
    const QRect normal = window->geometry();
    window->showMaximized();
    ASSERT_TRUE(test_support::WaitUntil([&] { return window->width() > 300 && window->height() > 331; }, 2000));
    EXPECT_EQ(form->WindowState(), TWindowState::wsMaximized);
    EXPECT_EQ(form->Panel1->Handle()->geometry(), QRect(5, 5, 290, 210));
    EXPECT_EQ(form->Button1->Handle()->geometry(), QRect(104, 304, 95, 25));
    const QImage client = GrabClient();
    const QRect beyond(300, 0, client.width() - 300, client.height());
    EXPECT_EQ(test_support::CountOtherThan(client, beyond, Resolve(*form, clBtnFace)), 0);

    window->showNormal();
    ASSERT_TRUE(test_support::WaitUntil([&] { return window->geometry() == normal; }, 2000));
    EXPECT_EQ(form->WindowState(), TWindowState::wsNormal);
}

// A client area less high than the controls reach, as a 320 x 240 screen
// gives the maximised window: the vertical bar comes up at once, before
// anything moves, and scrolls the button fully into view.
TEST_F(MainWindowLayout, AClientAreaSmallerThanTheControlsBringsUpItsScrollBar)
{
    ShowActive();
    QWidget* window = form->Handle();
    window->setFixedSize(320, 221);
    auto* scrollArea = window->findChild<QScrollArea*>();
    ASSERT_NE(scrollArea, nullptr);
    QScrollBar* down = scrollArea->verticalScrollBar();
    EXPECT_TRUE(test_support::WaitUntil([&] { return down->isVisible(); }, 2000));
    EXPECT_FALSE(scrollArea->horizontalScrollBar()->isVisible());
    EXPECT_EQ(down->maximum(), 329 - 221);
    down->setValue(down->maximum());
    const QRect button(form->Button1->Handle()->mapTo(window, QPoint(0, 0)), form->Button1->Handle()->size());
    EXPECT_TRUE(scrollArea->viewport()->geometry().contains(button)) << "the button at " << button.y();
}

// The form font grows from 12 to 15 pixels, so every control grows by 15/12.
TEST(MainWindowScaling, At120PixelsPerInchTheControlsGrowByTheFormFont)
{
    const test_support::ScreenResolution screen(120);
    auto form = std::make_unique<TForm1>(nullptr);
    form->AfterConstruction();
    EXPECT_EQ(form->Font().Height(), -15);
    EXPECT_EQ(form->Panel1->BoundsRect(), QRect(6, 6, 363, 263));
    EXPECT_EQ(form->ClientWidth(), 375);
    EXPECT_EQ(form->ClientHeight(), 414);
    EXPECT_EQ(form->title->BoundsRect(), QRect(6, 6, 350, 250));
    EXPECT_EQ(form->Button1->Font().Height(), -15) << "the fonts taken from the form are not scaled again";
    // The label's own font: -13 reads as 8 points at 120, scaled to 10
    // points, which is 17 pixels there; the empty label is one line of it.
    EXPECT_EQ(form->label->Font().Height(), -17);
    EXPECT_EQ(form->label->Left(), 20);
    EXPECT_EQ(form->label->Top(), 286);
    EXPECT_EQ(form->label->Height(), 17);
}

TEST(MainWindowScaling, TheLabelMeasuresItselfInItsScaledFont)
{
    // At 144 the label's -13 reads as 7 points, scaled by 18/12 to 11 points,
    // which is 22 pixels there: the empty label is one space of that, 6 pixels
    // in IPAPGothic (553 of 2048 units to the em, 5.94 pixels), not the stored
    // 4 × 13 scaled.
    const test_support::ScreenResolution screen(144);
    auto form = std::make_unique<TForm1>(nullptr);
    EXPECT_EQ(form->label->Font().Height(), -22);
    EXPECT_EQ(form->label->Height(), 22);
    EXPECT_EQ(form->label->Width(), 6);
    EXPECT_EQ(form->label->Left(), 24);
    EXPECT_EQ(form->label->Top(), 344);
}

struct ResolutionChangeCase {
    int builtAt;
    bool pressed;
    int labelFontHeightAt96;
    int clientWidthBuilt;
};

// Built at another resolution, then told that its screen has 96 pixels per
// inch (the offscreen screen's own): the form is laid out again from its
// design, not scaled back from what it was, and is what a start at 96
// builds, to the pixel. The label's own font is the design's -13 again (from
// 144 scaled back it would be 7 points, 9 pixels); once a press set it to 9
// points, it stays 9 points at the new resolution.
TEST(MainWindowScaling, ANewResolutionOfTheScreenLaysTheDesignOutAgain)
{
    const ResolutionChangeCase cases[] = {
        {120, true, -12, 375},
        {144, false, -13, 450},
    };
    QScreen* offscreen = QGuiApplication::primaryScreen();
    ASSERT_EQ(offscreen->logicalDotsPerInchY(), 96);
    for (const ResolutionChangeCase& change : cases) {
        SCOPED_TRACE(testing::Message() << "built at " << change.builtAt << (change.pressed ? ", pressed" : ""));
        const test_support::ScreenResolution screen(change.builtAt);
        // The first press in second 0 draws fortune 3, in the small font.
        auto form = std::make_unique<TForm1>(nullptr, [] { return 0u; });
        form->AfterConstruction();
        if (change.pressed)
            form->Button1Click(nullptr);
        ASSERT_EQ(form->ClientWidth(), change.clientWidthBuilt);

        emit offscreen->logicalDotsPerInchChanged(offscreen->logicalDotsPerInch());
        EXPECT_TRUE(test_support::WaitUntil([&] { return form->ClientWidth() == 300; }, 2000))
            << "client width " << form->ClientWidth();
        EXPECT_EQ(form->ClientHeight(), 331);
        EXPECT_EQ(ScreenPixelsPerInch(), 96);
        EXPECT_EQ(form->Font().Height(), -12);
        EXPECT_EQ(form->Button1->Font().Height(), -12);
        EXPECT_EQ(form->label->Font().Height(), change.labelFontHeightAt96);
        // The label measures its text, empty or drawn: checked below.
        for (const PlaceCase& place : kPlacesAt96) {
            if (std::string_view(place.name) == "label")
                continue;
            auto* control = dynamic_cast<TControl*>(form->FindComponent(place.name));
            ASSERT_NE(control, nullptr) << place.name;
            EXPECT_EQ(control->BoundsRect(), place.bounds) << place.name;
        }
        EXPECT_EQ(form->Button1->Handle()->geometry(), QRect(104, 304, 95, 25));
        EXPECT_EQ(form->label->Left(), 16);
        EXPECT_EQ(form->label->Top(), 229);
        if (!change.pressed) {
            EXPECT_EQ(form->label->BoundsRect(), QRect(16, 229, 4, 13)) << "the empty label, measured again";
        }
    }
}

} // namespace
