// SPDX-License-Identifier: GPL-2.0-or-later
// The hidapi backend, unmodified, against the virtual mouse behind a mocked
// hidraw node: enumeration through udev, the open, and every feature-report
// ioctl go the way they go with a real mouse.
#include <gtest/gtest.h>
#include <linux/hidraw.h>
#include <sys/ioctl.h>
#include <umockdev.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>

#include "device/Commands.h"
#include "device/Connection.h"
#include "device/ProcessFlags.h"
#include "platform/DeviceWatcher.h"
#include "platform/HidapiBackend.h"
#include "sim/VirtualBackend.h"
#include "sim/VirtualMouse.h"
#include "support/FileHolder.h"
#include "support/RunCommand.h"

#ifndef ZULCTL_PATH
#error "ZULCTL_PATH must name the zulctl binary"
#endif

namespace zul::test {
namespace {

// One vendor-page collection with a 64-byte feature report and no report id.
std::array<std::uint8_t, 23> kReportDescriptor = {0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x09,
                                                  0x02, 0x15, 0x00, 0x26, 0xFF, 0x00, 0x75, 0x08,
                                                  0x95, 0x40, 0xB1, 0x02, 0xC0, 0x00, 0x00};
constexpr std::size_t kDescriptorSize = 21;

// Shared between the fixture and HandleIoctl through the signal's user data, so a test can steer
// the mocked node (the mouse behind it, the count of reads to spoil) while hidapi talks to it.
struct Bed {
    UMockdevTestbed* testbed = nullptr;
    UMockdevIoctlBase* handler = nullptr;
    sim::VirtualMouse* mouse = nullptr;
    // Counted down by one for each successful feature read it spoils; at zero, reads pass through
    // untouched.
    int corruptReads = 0;    // drop the last byte of this many reads
    std::string hidSyspath;  // the HID device in the mocked /sys
    // Kept so the watcher tests can send uevents for this node, remove it and add it again under
    // the same HID parent.
    std::string rawSyspath;  // its hidraw node's device
};

// Answers the hidraw ioctls hidapi sends on /dev/hidraw0: the two descriptor queries from the
// table above, and feature set/get passed on to the virtual mouse. It returns TRUE once it has
// completed the request itself, even with an error, and FALSE only for requests it leaves alone.
gboolean HandleIoctl(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer userData) {
    auto* bed = static_cast<Bed*>(userData);
    const gulong request = umockdev_ioctl_client_get_request(client);
    UMockdevIoctlData* arg = umockdev_ioctl_client_get_arg(client);
    GError* error = nullptr;

    // hidapi asks for the descriptor size before the descriptor, so both answers use
    // kDescriptorSize; only the first 21 of the table's 23 entries are ever handed out.
    if (request == HIDIOCGRDESCSIZE) {
        // The argument is a user-space pointer; resolving it maps sizeof(int) bytes that the
        // handler can write back to the caller. A failed mapping is answered with EFAULT.
        UMockdevIoctlData* size = umockdev_ioctl_data_resolve(arg, 0, sizeof(int), &error);
        if (size == nullptr) {
            g_clear_error(&error);
            umockdev_ioctl_client_complete(client, -1, EFAULT);
            return TRUE;
        }
        const int value = static_cast<int>(kDescriptorSize);
        std::memcpy(size->data, &value, sizeof value);
        umockdev_ioctl_client_complete(client, 0, 0);
        return TRUE;
    }
    if (request == HIDIOCGRDESC) {
        UMockdevIoctlData* desc =
            umockdev_ioctl_data_resolve(arg, 0, sizeof(hidraw_report_descriptor), &error);
        if (desc == nullptr) {
            g_clear_error(&error);
            umockdev_ioctl_client_complete(client, -1, EFAULT);
            return TRUE;
        }
        auto* out = reinterpret_cast<hidraw_report_descriptor*>(desc->data);
        out->size = kDescriptorSize;
        std::memcpy(out->value, kReportDescriptor.data(), kDescriptorSize);
        umockdev_ioctl_client_complete(client, 0, 0);
        return TRUE;
    }
    // Feature ioctls carry their buffer length in the request number, so they are matched by type
    // and number rather than by a fixed constant, and the length read here is the size the caller
    // allocated.
    const unsigned type = _IOC_TYPE(request);
    const unsigned number = _IOC_NR(request);
    const std::size_t length = _IOC_SIZE(request);
    if (type != 'H' || (number != 0x06 && number != 0x07)) {
        return FALSE;  // not ours
    }
    UMockdevIoctlData* buffer = umockdev_ioctl_data_resolve(arg, 0, length, &error);
    if (buffer == nullptr) {
        g_clear_error(&error);
        umockdev_ioctl_client_complete(client, -1, EFAULT);
        return TRUE;
    }
    int failure = 0;
    if (number == 0x06) {  // HIDIOCSFEATURE
        // The mouse returns 0 or an errno value, which becomes the ioctl's error below.
        failure = bed->mouse->SetFeature(2, buffer->data, length);
    } else {  // HIDIOCGFEATURE
        failure = bed->mouse->GetFeature(2, buffer->data, length);
        if (failure == 0 && bed->corruptReads > 0) {
            --bed->corruptReads;
            // Spoils the report by dropping the byte at index 1: bytes 2..length-1 move down one
            // place and the last byte becomes 0. With length 64, byte 1 is lost, bytes 2..63 land
            // at 1..62 and byte 63 reads 0.
            std::memmove(buffer->data + 1, buffer->data + 2, length - 2);
            buffer->data[length - 1] = 0;
        }
    }
    if (failure != 0) {
        umockdev_ioctl_client_complete(client, -1, failure);
    } else {
        // A successful feature ioctl returns the number of bytes moved, here the whole requested
        // length.
        umockdev_ioctl_client_complete(client, static_cast<glong>(length), 0);
    }
    return TRUE;
}

class UmockdevTest : public ::testing::Test {
  protected:
    // Builds the mocked device tree (USB device, interface 2, HID device, hidraw node), gives the
    // node a backing file, and routes its ioctls to HandleIoctl. Everything depends on the preload
    // library being active; without it the test skips, or fails when CI is set.
    void SetUp() override {
        const char* preload = std::getenv("LD_PRELOAD");
        if (preload == nullptr || std::strstr(preload, "libumockdev-preload") == nullptr) {
            // In CI the hidapi path must really be exercised, never skipped.
            if (std::getenv("CI") != nullptr) {
                FAIL() << "CI runs this test under umockdev-wrapper; it was started without it";
            }
            GTEST_SKIP() << "not running under umockdev-wrapper; run this binary as "
                            "'umockdev-wrapper <binary>' (ctest does)";
        }
        // Flags are reset here and in TearDown so a setting made by one test cannot leak into the
        // next.
        Flags().Reset();
        bed_.mouse = &mouse_;
        bed_.testbed = umockdev_testbed_new();
        UMockdevTestbed* tb = bed_.testbed;
        gchar* usb = umockdev_testbed_add_device(
            tb, "usb", "1-1", nullptr, "idVendor", "1209", "idProduct", "3170", "bcdDevice", "0142",
            "manufacturer", "Quorvane", "product", "Zul", "serial", "QZ0001", nullptr, "DEVTYPE",
            "usb_device", nullptr);
        // The interface number 02 set here is what enumeration reports as interfaceNumber 2 and as
        // "mi_02" in the path.
        gchar* intf =
            umockdev_testbed_add_device(tb, "usb", "1-1:1.2", usb, "bInterfaceNumber", "02",
                                        nullptr, "DEVTYPE", "usb_interface", nullptr);
        gchar* hid = umockdev_testbed_add_device(tb, "hid", "0003:1209:3170.0001", intf, nullptr,
                                                 "HID_ID", "0003:00001209:00003170", "HID_NAME",
                                                 "Quorvane Zul", "HID_UNIQ", "QZ0001", "HID_PHYS",
                                                 "usb-0000:00:14.0-1/input2", nullptr);
        // udev-based enumeration reads the descriptor from sysfs, while an open device gets it
        // from HIDIOCGRDESC; both hand out the same 21 bytes.
        umockdev_testbed_set_attribute_binary(tb, hid, "report_descriptor",
                                              kReportDescriptor.data(), kDescriptorSize);
        gchar* raw = umockdev_testbed_add_device(tb, "hidraw", "hidraw0", hid, nullptr, "DEVNAME",
                                                 "/dev/hidraw0", nullptr);
        // Points the hidraw node's "device" link at its parent HID device, so a walk up from the
        // node reaches the HID and USB attributes.
        umockdev_testbed_set_attribute_link(tb, raw, "device", "..");
        // The syspaths are copied into std::string before the g_free calls below release the
        // returned strings.
        bed_.hidSyspath = hid;
        bed_.rawSyspath = raw;

        // Without a file of its own, opening /dev/hidraw0 reaches the real /dev.
        gchar* root = umockdev_testbed_get_root_dir(tb);
        const std::filesystem::path node = std::filesystem::path(root) / "dev" / "hidraw0";
        std::filesystem::create_directories(node.parent_path());
        if (!std::filesystem::exists(node)) {
            // One byte is written only so the file exists; its contents are never read, because
            // every access that matters goes through the attached ioctl handler.
            std::ofstream(node).put('\0');
        }
        g_free(root);

        bed_.handler = umockdev_ioctl_base_new();
        // The handler gets a pointer to bed_, so bed_ must outlive the handler; TearDown detaches
        // the handler before releasing it.
        g_signal_connect(bed_.handler, "handle-ioctl", G_CALLBACK(HandleIoctl), &bed_);
        GError* error = nullptr;
        // On failure the GError message is streamed into the assertion; the ternary guards against
        // error being null.
        ASSERT_TRUE(umockdev_testbed_attach_ioctl(tb, "/dev/hidraw0", bed_.handler, &error))
            << (error != nullptr ? error->message : "");
        g_free(usb);
        g_free(intf);
        g_free(hid);
        g_free(raw);
    }

    // Detach comes before the unrefs so no ioctl can reach a handler that has been released. The
    // null check covers a SetUp that skipped before creating the testbed.
    void TearDown() override {
        if (bed_.testbed != nullptr) {
            umockdev_testbed_detach_ioctl(bed_.testbed, "/dev/hidraw0", nullptr);
            g_object_unref(bed_.handler);
            g_object_unref(bed_.testbed);
        }
        Flags().Reset();
    }

    // The exchanges of a connection and a few commands, as the mouse saw them.
    std::vector<sim::ReportRecord> RunSession(HidBackend& backend, sim::VirtualMouse& mouse) {
        // FakeClock keeps any waits the connection makes from taking real time.
        FakeClock clock;
        DeviceConnection connection(backend, clock);
        // Reset again here because the same fixture runs this session twice, once per backend.
        Flags().Reset();
        EXPECT_TRUE(connection.ConnectAndLoad(false, true, 0));
        // Starts at 9, a value the mouse is expected not to report, so the check below shows the
        // read really stored 0.
        std::uint8_t active = 9;
        EXPECT_EQ(ReadActiveProfile(connection.Link(), active), std::error_code());
        EXPECT_EQ(active, 0);
        ProfileNameRead name;
        EXPECT_EQ(ReadProfileName(connection.Link(), 2, name), std::error_code());
        EXPECT_EQ(name.name, u"Gaming");
        EXPECT_EQ(SendSaveBegin(connection.Link()), std::error_code());
        EXPECT_EQ(WriteActiveProfile(connection.Link(), 3), std::error_code());
        EXPECT_EQ(SendSaveEnd(connection.Link()), std::error_code());
        return mouse.Log();
    }

    // Declared before bed_, which holds a pointer to it.
    sim::VirtualMouse mouse_;
    Bed bed_;
};

TEST_F(UmockdevTest, EnumerationFindsTheConfigurationInterface) {
    platform::HidapiBackend backend;
    std::vector<HidDeviceInfo> found;
    // Exactly one device is expected: the single hidraw node of the testbed. Its path joins the
    // ids and the interface from the mocked sysfs with the device node.
    ASSERT_EQ(backend.Enumerate(found), 0);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].path, "hid#vid_1209&pid_3170&mi_02#/dev/hidraw0");
    EXPECT_EQ(found[0].attributes.vendorId, 0x1209);
    EXPECT_EQ(found[0].attributes.productId, 0x3170);
    EXPECT_EQ(found[0].interfaceNumber, 2);
}

TEST_F(UmockdevTest, SameReportsAsOverTheVirtualBackend) {
    platform::HidapiBackend hidapi;
    const auto overHidraw = RunSession(hidapi, mouse_);

    // A separate mouse with the same starting state serves as the reference, so the two logs come
    // from identical sessions that differ only in the backend.
    sim::VirtualMouse reference;
    sim::VirtualBackend virtualBackend(reference);
    const auto overVirtual = RunSession(virtualBackend, reference);

    ASSERT_EQ(overHidraw.size(), overVirtual.size());
    for (std::size_t i = 0; i < overHidraw.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(overHidraw[i].fromHost, overVirtual[i].fromHost);
        EXPECT_EQ(overHidraw[i].bytes, overVirtual[i].bytes);
    }
    // The mouse behind the ioctls ends up with the profile written in RunSession, so the write
    // went through HIDIOCSFEATURE and was not only logged.
    EXPECT_EQ(mouse_.State().activeProfile, 3);
}

TEST_F(UmockdevTest, LostByteIsNoticed) {
    // A report that loses a byte on its way up is not taken for an
    // acknowledge: the attempt fails and the command goes out again.
    platform::HidapiBackend hidapi;
    FakeClock clock;
    DeviceConnection connection(hidapi, clock);
    ASSERT_TRUE(connection.ConnectAndLoad(false, true, 0));
    // Clearing the log after connecting leaves only the exchanges of the one read below to count.
    mouse_.ClearLog();
    bed_.corruptReads = 1;
    std::uint8_t active = 9;
    ASSERT_EQ(ReadActiveProfile(connection.Link(), active), std::error_code());
    std::size_t commands = 0;
    for (const auto& record : mouse_.Log()) {
        // Counts host-sent reports whose byte 2 is the command; two means one spoiled attempt plus
        // one retry, and the retry's good answer gives the expected 0.
        commands += record.fromHost && record.bytes[2] == CMD_GET_ACTIVE_PROFILE;
    }
    EXPECT_EQ(commands, 2u);
    EXPECT_EQ(active, 0);
}

TEST_F(UmockdevTest, ZulctlInfoTalksToTheMouse) {
    // "2>&1" merges stderr into the pipe so a failing run's messages show up in the assertion
    // output.
    const std::string command = std::string(ZULCTL_PATH) + " info 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    std::array<char, 256> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        output += buffer.data();
    }
    // pclose returns the child's wait status, which is 0 only for a normal exit with code 0.
    const int status = pclose(pipe);
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Firmware version: 1.4.2"), std::string::npos) << output;
    EXPECT_NE(output.find("Active profile:   1"), std::string::npos) << output;
}

TEST_F(UmockdevTest, ZulctlNamesAnotherProgramHoldingTheMouse) {
    // Another process keeps the node open during the first run; the CLI still exits 0 but names
    // the holder and its pid.
    FileHolder holder("/dev/hidraw0");
    ASSERT_TRUE(holder.Opened());
    const CliRun run = RunCommand(std::string(ZULCTL_PATH) + " info 2>&1");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("/dev/hidraw0 is held open by zul-holder (pid " +
                              std::to_string(holder.Pid()) + ")"),
              std::string::npos)
        << run.output;
    holder.Release();

    // Once the holder has released the node, the same command must no longer report it as held.
    const CliRun alone = RunCommand(std::string(ZULCTL_PATH) + " info 2>&1");
    EXPECT_EQ(alone.output.find("held open"), std::string::npos) << alone.output;
}

TEST_F(UmockdevTest, WatcherHearsRemovalAndArrivalFromUdev) {
    platform::HidapiBackend backend;
    std::vector<DeviceChange> seen;
    platform::DeviceWatcher watcher(
        backend, [&](const DeviceChange& c) { seen.push_back(c); }, platform::WatchSource::kUdev);
    ASSERT_TRUE(watcher.UsesUdev());
    // Time stands still: whatever is reported, udev's events made it so.
    const auto checkUntil = [&](std::size_t count) {
        for (int i = 0; i < 200 && seen.size() < count; ++i) {
            watcher.Check(0);
            if (seen.size() < count) {
                usleep(5000);
            }
        }
    };
    // A first check before any event must report nothing; the device already present is not a
    // change.
    watcher.Check(0);
    EXPECT_TRUE(seen.empty());

    // The remove event is sent before the device leaves the testbed, as the kernel announces a
    // removal.
    umockdev_testbed_uevent(bed_.testbed, bed_.rawSyspath.c_str(), "remove");
    umockdev_testbed_remove_device(bed_.testbed, bed_.rawSyspath.c_str());
    checkUntil(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(seen[0].arrived);
    // The removal still carries the path the device had when enumerated.
    EXPECT_EQ(seen[0].path, "hid#vid_1209&pid_3170&mi_02#/dev/hidraw0");

    // A device added to the testbed sends its "add" event, as the kernel does.
    g_free(umockdev_testbed_add_device(bed_.testbed, "hidraw", "hidraw0", bed_.hidSyspath.c_str(),
                                       nullptr, "DEVNAME", "/dev/hidraw0", nullptr));
    checkUntil(2);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[1].arrived);
    EXPECT_EQ(seen[1].path, "hid#vid_1209&pid_3170&mi_02#/dev/hidraw0");
}

TEST_F(UmockdevTest, WatcherSeesAQuickRestartOnTheSameNode) {
    // The mouse leaves and is back on the same node before the watcher
    // looks: udev's remove event still reports it gone, then back.
    platform::HidapiBackend backend;
    std::vector<DeviceChange> seen;
    platform::DeviceWatcher watcher(
        backend, [&](const DeviceChange& c) { seen.push_back(c); }, platform::WatchSource::kUdev);
    ASSERT_TRUE(watcher.UsesUdev());
    umockdev_testbed_uevent(bed_.testbed, bed_.rawSyspath.c_str(), "remove");
    umockdev_testbed_remove_device(bed_.testbed, bed_.rawSyspath.c_str());
    g_free(umockdev_testbed_add_device(bed_.testbed, "hidraw", "hidraw0", bed_.hidSyspath.c_str(),
                                       nullptr, "DEVNAME", "/dev/hidraw0", nullptr));
    // Both events are already queued before the first Check, so one poll may deliver both; the
    // loop asks for two changes, in order.
    for (int i = 0; i < 200 && seen.size() < 2; ++i) {
        watcher.Check(0);
        if (seen.size() < 2) {
            usleep(5000);
        }
    }
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FALSE(seen[0].arrived);
    EXPECT_TRUE(seen[1].arrived);
    EXPECT_EQ(seen[1].path, seen[0].path);
}

TEST_F(UmockdevTest, WatcherThreadWaitsOnUdevAndStops) {
    // The mouse is away when the watcher starts, and arrives while its
    // thread waits on the monitor.
    umockdev_testbed_remove_device(bed_.testbed, bed_.rawSyspath.c_str());
    platform::HidapiBackend backend;
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<DeviceChange> seen;
    platform::DeviceWatcher watcher(
        backend,
        [&](const DeviceChange& c) {
            // The callback runs on the watcher's thread, so seen is guarded by the mutex and the
            // test thread waits on the condition variable.
            std::lock_guard lock(mutex);
            seen.push_back(c);
            changed.notify_all();
        },
        platform::WatchSource::kUdev);
    ASSERT_TRUE(watcher.UsesUdev());
    watcher.Start();
    g_free(umockdev_testbed_add_device(bed_.testbed, "hidraw", "hidraw0", bed_.hidSyspath.c_str(),
                                       nullptr, "DEVNAME", "/dev/hidraw0", nullptr));
    {
        std::unique_lock lock(mutex);
        // Waits at most ten seconds; the predicate makes the wait robust against spurious wakeups
        // and against a notify that came before the wait began.
        changed.wait_for(lock, std::chrono::seconds(10), [&] { return !seen.empty(); });
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_TRUE(seen[0].arrived);
    }
    watcher.Stop();  // wakes the thread out of its wait on the monitor
}

}  // namespace
}  // namespace zul::test
