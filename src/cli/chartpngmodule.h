#pragma once
// The entry points of the picture module that skyledger-cli loads with dlopen.

#include "chart/chartframework.h"

// Starts Qt offscreen (once) and returns the sink that saves charts as PNG files.
extern "C" skyledger::ChartSink* skyledgerPngSink();
// Ends Qt; called before the program's static objects go.
extern "C" void skyledgerEndPngSink();

inline constexpr const char* kChartPngModuleName = "skyledger-chartpng.so";
