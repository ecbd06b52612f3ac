// Start-up and press-to-paint of the real main window, offscreen.

#include "ui/Unit1.h"

#include "fortune/DrawController.h"

#include "vcl/Application.h"

#include <QByteArray>
#include <QImage>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <array>
#include <memory>

namespace {

std::unique_ptr<TForm1> BuildWindow()
{
    auto form = std::make_unique<TForm1>(nullptr);
    form->AfterConstruction();
    return form;
}

double PeakResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss);
}

// Reading the definition with its pictures, scaling, making the window.
void BM_BuildMainWindow(benchmark::State& state)
{
    for (auto _ : state) {
        auto form = BuildWindow();
        benchmark::DoNotOptimize(form.get());
    }
    state.counters["peak_rss_KiB"] = PeakResidentKiB();
}
BENCHMARK(BM_BuildMainWindow)->Unit(benchmark::kMillisecond);

// Building and showing the window and painting it the first time.
void BM_StartToFirstPaint(benchmark::State& state)
{
    for (auto _ : state) {
        auto form = BuildWindow();
        form->Show();
        const QImage frame = form->Handle()->grab().toImage();
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_StartToFirstPaint)->Unit(benchmark::kMillisecond);

// A first press and the paint that shows its fortune; the argument is the
// fortune, reached through a clock second that draws it.
void BM_PressToPaint(benchmark::State& state)
{
    constexpr std::array<std::uint32_t, 9> kSecondOfFortune{
        0, 1700000006, 1700000000, 1700000015, 1700000011, 1700000005, 1700000001, 1700000016, 1700000010};
    const std::uint32_t second = kSecondOfFortune.at(std::size_t(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto form = BuildWindow();
        form->Show();
        form->Handle()->grab();
        fortune::TDrawController controller(*form, [second] { return second; });
        controller.FormCreate();
        state.ResumeTiming();

        controller.Button1Click();
        const QImage frame = form->Handle()->grab().toImage();
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_PressToPaint)->DenseRange(1, 8)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    vcl::TApplication application(argv[0]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
