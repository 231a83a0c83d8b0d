// SPDX-License-Identifier: GPL-2.0-or-later
// One write exchange and one read exchange against the virtual mouse with no
// latency: the CPU cost of our side of the protocol, and the HID calls each
// exchange makes (the protocol's floor is 2 for a write and 4 for a read).
#include <benchmark/benchmark.h>

#include "device/Clock.h"
#include "device/Commands.h"
#include "device/Connection.h"
#include "device/ProcessFlags.h"
#include "sim/VirtualBackend.h"
#include "sim/VirtualMouse.h"

namespace {

struct Session {
    Session() {
        zul::Flags().Reset();
        connected = connection.ConnectAndLoad(false, true, 0);
        mouse.SetRecording(false);
    }
    zul::sim::VirtualMouse mouse;
    zul::sim::VirtualBackend backend{mouse};
    zul::FakeClock clock;
    zul::DeviceConnection connection{backend, clock};
    bool connected = false;
};

void ReportCalls(benchmark::State& state, const Session& session, long callsBefore) {
    state.counters["hid_calls_per_exchange"] =
        benchmark::Counter(static_cast<double>(session.mouse.HidCalls() - callsBefore) /
                           static_cast<double>(state.iterations()));
}

void BM_WriteExchange(benchmark::State& state) {
    Session session;
    if (!session.connected) {
        state.SkipWithError("the virtual mouse did not connect");
        return;
    }
    const long before = session.mouse.HidCalls();
    for (auto _ : state) {
        benchmark::DoNotOptimize(zul::WriteActiveProfile(session.connection.Link(), 1));
    }
    ReportCalls(state, session, before);
}
BENCHMARK(BM_WriteExchange);

void BM_ReadExchange(benchmark::State& state) {
    Session session;
    if (!session.connected) {
        state.SkipWithError("the virtual mouse did not connect");
        return;
    }
    const long before = session.mouse.HidCalls();
    std::uint8_t active = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zul::ReadActiveProfile(session.connection.Link(), active));
    }
    ReportCalls(state, session, before);
}
BENCHMARK(BM_ReadExchange);

}  // namespace

BENCHMARK_MAIN();
