#include "vcl/Application.h"

#include "vcl/Font.h"
#include "vcl/Form.h"
#include "vcl/Hints.h"
#include "vcl/Messages.h"
#include "vcl/Notice.h"
#include "vcl/SessionEnd.h"
#include "vcl/graphics/Icon.h"

#include <QCoreApplication>
#include <QFile>

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <typeinfo>

namespace vcl {

TApplication* Application = nullptr;

namespace {

std::string TypeName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : type.name();
}

// For objects thrown from outside the Exception family: a box of its own, like
// the system's report of a fault, naming the type and the program.
void ShowForeignException(const std::string& typeName, const std::string& detail, const std::string& program)
{
    QString text = QString::fromStdString(ForeignException(typeName, program));
    if (!detail.empty())
        text += QLatin1Char('\n') + QString::fromStdString(detail);
    widgetset::ShowFaultBox(QString::fromUtf8(kApplicationErrorTitle), text);
}

} // namespace

int StartupShowCommand()
{
    constexpr int kShowDefault = 10;
    const char* value = std::getenv("LUNAPA_SHOW_COMMAND");
    if (!value || !std::isdigit(static_cast<unsigned char>(*value)))
        return kShowDefault;
    char* end = nullptr;
    const long command = std::strtol(value, &end, 10);
    return *end == '\0' && command >= 0 && command <= 11 ? int(command) : kShowDefault;
}

std::string ErrorBoxText(const std::string& message)
{
    if (message.empty())
        return message;
    const auto last = static_cast<unsigned char>(message.back());
    // Every byte of a multi-byte character sorts after ".", so only the last
    // byte needs looking at.
    return last > static_cast<unsigned char>('.') ? message + "." : message;
}

TApplication::TApplication(const char* programName) : TComponent(nullptr), programName_(programName)
{
    argv_[0] = programName_.data();
    argv_[1] = nullptr;
    qtApplication_ = widgetset::CreateApplication(argc_, argv_);
    if (const std::string notice = MissingFaceNotice(); !notice.empty())
        PrintNotice(argv_[0], notice);
    Application = this;
    LoadApplicationIcon();
    hints_ = std::make_unique<THintManager>(*this);
    sessionEnd_ = std::make_unique<TSessionEnd>([this] { EndLoop(); });
}

TApplication::~TApplication()
{
    if (cleanupRegistered_)
        EndOfRunCleanup();
    hints_->SetEnabled(false);
    DestroyComponents();
    sessionEnd_.reset();
    hints_.reset();
    icon_.reset();
    Application = nullptr;
    qtApplication_.reset();
}

void TApplication::LoadApplicationIcon()
{
    QFile resource(QStringLiteral(":/MAINICON"));
    if (!resource.open(QIODevice::ReadOnly))
        return;
    const QByteArray data = resource.readAll();
    SetIcon(std::make_unique<TIcon>(
        std::span(reinterpret_cast<const std::uint8_t*>(data.constData()), std::size_t(data.size()))));
}

void TApplication::Initialize()
{
    if (InitProc)
        InitProc();
}

void TApplication::SetIcon(std::unique_ptr<TIcon> icon)
{
    icon_ = std::move(icon);
    if (icon_)
        widgetset::SetApplicationIcon(icon_->Handle());
}

void TApplication::AdoptForm(TForm* form, std::unique_ptr<TComponent> owned)
{
    InsertComponent(std::move(owned));
    form->AfterConstruction();
    if (!mainForm_) {
        form->HandleNeeded();
        mainForm_ = form;
    }
}

void TApplication::MainFormDestroyed(TForm* form)
{
    if (mainForm_ == form)
        mainForm_ = nullptr;
}

void TApplication::Run()
{
    running_ = true;
    // What ended an earlier run does not end this one; a terminate asked for
    // before the loop waits in the queue and ends it all the same.
    terminated_ = false;
    cleanupRegistered_ = true;
    struct RunningFlag {
        bool& running;
        ~RunningFlag() { running = false; }
    } runningFlag{running_};

    if (!mainForm_)
        return;
    // A session that ended before the loop, even before the application
    // object was made, ends the run before the window shows; one that ends
    // this run ends no later one.
    if (!sessionEnd_->TakeRequest()) {
        mainForm_->ApplyShowCommand(StartupShowCommand());
        mainForm_->Show();
        if (!terminated_ && !sessionEnd_->TakeRequest())
            widgetset::RunEventLoop();
        sessionEnd_->TakeRequest();
    }
    terminated_ = true;
}

void TApplication::Terminate()
{
    // The quit goes into the queue, and the loop ends when it takes it.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [this] { EndLoop(); }, Qt::QueuedConnection);
}

void TApplication::EndLoop()
{
    terminated_ = true;
    QCoreApplication::exit(0);
}

void TApplication::HandleException(std::exception_ptr exception)
{
    widgetset::ReleaseMouseGrab();
    try {
        std::rethrow_exception(exception);
    } catch (const EAbort&) {
    } catch (const Exception& error) {
        ShowException(error);
    } catch (const std::exception& error) {
        ShowForeignException(TypeName(typeid(error)), error.what(), programName_);
    } catch (...) {
        const std::type_info* type = abi::__cxa_current_exception_type();
        ShowForeignException(type ? TypeName(*type) : "?", {}, programName_);
    }
}

void TApplication::ShowException(const Exception& exception)
{
    widgetset::ShowErrorBox(QString::fromStdString(title_), QString::fromStdString(ErrorBoxText(exception.Message())));
}

void TApplication::EndOfRunCleanup()
{
    hints_->SetEnabled(false);
    widgetset::HidePopups();
    DestroyComponents();
}

} // namespace vcl
