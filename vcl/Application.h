#pragma once

#include "vcl/Colors.h"
#include "vcl/Component.h"
#include "vcl/Exceptions.h"
#include "vcl/WidgetSet.h"

#include <exception>
#include <functional>
#include <memory>
#include <new>
#include <string>

namespace vcl {

class TForm;
class TIcon;
class THintManager;
class TSessionEnd;

// The one application object: title, forms, the message loop, the error
// report and the hint settings. It owns the forms made through CreateForm.
class TApplication : public TComponent {
public:
    // Qt is given only the program's name, so nothing on the command line
    // changes how the program runs.
    explicit TApplication(const char* programName);
    ~TApplication() override;

    // Runs the initialisation routine a program may register; none by default.
    void Initialize();
    std::function<void()> InitProc;

    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }

    // Makes a form owned by the application. The reference is set before the
    // form is built, so the form's own code can use it, and back to null if
    // building fails. The first form made becomes the main form.
    template <class TFormClass>
    void CreateForm(TFormClass*& reference);

    TForm* MainForm() const { return mainForm_; }
    void MainFormDestroyed(TForm* form);

    // Shows the main form and handles events until the application terminates.
    void Run();
    // Ends the loop once it has handled the events already waiting.
    void Terminate();
    bool Terminated() const { return terminated_; }
    bool Running() const { return running_; }

    // The loop's error report: an EAbort is dropped, another Exception shown in
    // the error box, anything else in a box naming its type.
    void HandleException(std::exception_ptr exception);
    // The error box: the message, completed with a full stop, under the title.
    void ShowException(const Exception& exception);

    // The application's icon, carried by the windows that have none of their own.
    TIcon* Icon() const { return icon_.get(); }
    void SetIcon(std::unique_ptr<TIcon> icon);

    int HintPause = 500;
    int HintShortPause = 0;
    int HintHidePause = 2500;
    TColor HintColor = clInfoBk;
    THintManager& Hints() { return *hints_; }

private:
    void AdoptForm(TForm* form, std::unique_ptr<TComponent> owned);
    // The program's icon resource MAINICON, or Qt's default where there is none.
    void LoadApplicationIcon();
    void EndOfRunCleanup();
    // Sets the terminated flag and leaves the loop after the current event.
    void EndLoop();

    int argc_ = 1;
    char* argv_[2];
    std::string programName_;
    widgetset::ApplicationHandle qtApplication_;
    std::unique_ptr<THintManager> hints_;
    std::unique_ptr<TSessionEnd> sessionEnd_;
    std::unique_ptr<TIcon> icon_;
    std::string title_;
    TForm* mainForm_ = nullptr;
    bool running_ = false;
    bool terminated_ = false;
    bool cleanupRegistered_ = false;
};

// The platform's application object, made by the program's entry.
extern TApplication* Application;

// Linux has no start-up show command, so a launcher may give one in the
// environment variable LUNAPA_SHOW_COMMAND: 3 starts the main window maximised,
// 7 minimised; anything else, or nothing, is the default (10).
int StartupShowCommand();

// The error box's text: a full stop follows a message whose last character
// sorts after "." (letters, digits, any non-ASCII character), none follows
// "." or a character before it.
std::string ErrorBoxText(const std::string& message);

template <class TFormClass>
void TApplication::CreateForm(TFormClass*& reference)
{
    // The memory is taken first and the reference pointed at it, so that the
    // form's own handlers can already use it while it is being built.
    void* memory = ::operator new(sizeof(TFormClass));
    reference = static_cast<TFormClass*>(memory);
    try {
        new (memory) TFormClass(this);
    } catch (...) {
        reference = nullptr;
        ::operator delete(memory);
        throw;
    }
    std::unique_ptr<TComponent> owned(reference);
    AdoptForm(reference, std::move(owned));
}

} // namespace vcl
