#pragma once

#include <QGuiApplication>

#include <benchmark/benchmark.h>

// The main of the benchmarks that draw or read images with Qt: fonts and image I/O need a GUI
// application, which must outlive every benchmark and go before Qt's own statics. Benchmarks of
// whole windows run in a QApplication instead.
template <typename Application = QGuiApplication> int RunBenchmarksInGuiApplication(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
