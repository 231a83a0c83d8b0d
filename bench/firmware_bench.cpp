// SPDX-License-Identifier: GPL-2.0-or-later
// The firmware transfer against the virtual mouse at 1 ms per HID call (one
// full-speed USB frame). Its floor is 1,152 calls (576 commands, each a write
// and an acknowledge read) plus the mandated 1 s wait: 2.152 s. The goal is at
// most 1 % above it. Building the image from the HEX text should take under 1 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "device/Clock.h"
#include "device/Connection.h"
#include "device/ProcessFlags.h"
#include "sim/VirtualBackend.h"
#include "sim/VirtualMouse.h"
#include "upgrade/FirmwareResource.h"
#include "upgrade/FirmwareTransfer.h"

namespace {

constexpr double kFloorSeconds = 1152 * 0.001 + 1.0;

struct NoProgress : zul::FirmwareProgressSink {
    void StepProgress() override {}
};

void BM_FirmwareTransfer(benchmark::State& state) {
    zul::Flags().Reset();
    zul::sim::VirtualMouse mouse;
    mouse.SetFirmware({1, 4, 1});
    mouse.SetRecording(false);
    zul::sim::VirtualBackend backend(mouse);
    zul::DeviceConnection connection(backend, zul::DefaultClock());
    zul::FirmwareTransfer transfer(zul::DefaultClock());
    NoProgress progress;
    long calls = 0;
    for (auto _ : state) {
        state.PauseTiming();
        mouse.SetLatency(std::chrono::microseconds(0));
        mouse.CompleteRestart();
        mouse.SetFirmware({1, 4, 1});
        if (!connection.ConnectAndLoad(false, false, 0)) {
            state.SkipWithError("the virtual mouse did not connect");
            break;
        }
        mouse.SetLatency(std::chrono::milliseconds(1));
        const long before = mouse.HidCalls();
        state.ResumeTiming();

        if (transfer.SendFirmwareImage(&connection.Link(), &progress) != 1) {
            state.SkipWithError("the transfer failed");
            break;
        }
        calls = mouse.HidCalls() - before;
    }
    state.counters["hid_calls"] = static_cast<double>(calls);
    state.counters["floor_s"] = kFloorSeconds;
}
BENCHMARK(BM_FirmwareTransfer)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_BuildFirmwareImage(benchmark::State& state) {
    const auto hex = zul::FirmwareHexResource();
    auto image = std::make_unique<zul::FirmwareImage>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(zul::BuildFirmwareImage(*hex, *image));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BuildFirmwareImage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
