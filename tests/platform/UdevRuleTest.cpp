// SPDX-License-Identifier: GPL-2.0-or-later
// The udev rule, evaluated the way udev evaluates it, on a hidraw tree laid
// out as the kernel lays out a USB mouse's: hidraw node, HID device, USB
// interface (bInterfaceNumber), USB device (idVendor, idProduct). Only the
// mouse's configuration interface may be tagged for the user at the seat.
#include <fnmatch.h>
#include <gtest/gtest.h>
#include <libudev.h>
#include <umockdev.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#ifndef ZUL_UDEV_RULE
#error "ZUL_UDEV_RULE must name the rule file"
#endif

namespace zul::test {
namespace {

// One key of a rule line; attribute is filled only for the NAME{attribute} form and is empty
// otherwise.
struct Key {
    std::string name;  // ACTION, SUBSYSTEM, ATTRS, ENV, TAG, GOTO, LABEL, ...
    std::string attribute;
    std::string op;  // ==, !=, =, +=
    std::string value;
};

// One rule line as its keys: NAME{attribute}OP"value", separated by commas.
std::vector<Key> ParseLine(const std::string& line) {
    // Walks the line one key at a time. It expects every value to be in double quotes with no
    // quote inside, and no '=', '!' or '+' before a key's operator. For ATTRS{idVendor}=="1209" it
    // gives name "ATTRS", attribute "idVendor", op "==" and value "1209".
    std::vector<Key> keys;
    std::size_t at = 0;
    while (at < line.size()) {
        // Skips the spaces and commas between keys; a line that ends in separators stops here.
        while (at < line.size() && (line[at] == ' ' || line[at] == ',')) {
            ++at;
        }
        if (at >= line.size()) {
            break;
        }
        Key key;
        const std::size_t opAt = line.find_first_of("=!+", at);
        // The name is everything from the key's start up to the first operator character, braces
        // included, until the split below.
        std::string name = line.substr(at, opAt - at);
        if (const auto brace = name.find('{'); brace != std::string::npos) {
            key.attribute = name.substr(brace + 1, name.find('}') - brace - 1);
            name.resize(brace);
        }
        key.name = name;
        const std::size_t quote = line.find('"', opAt);
        // The operator is the text between its first character and the opening quote, which yields
        // "==", "!=", "=" or "+=".
        key.op = line.substr(opAt, quote - opAt);
        const std::size_t end = line.find('"', quote + 1);
        key.value = line.substr(quote + 1, end - quote - 1);
        keys.push_back(key);
        // Continues just past the closing quote of the value.
        at = end + 1;
    }
    return keys;
}

// Each physical line is one rule. Lines of only spaces, and lines whose first character is '#',
// are passed over.
std::vector<std::vector<Key>> ParseRules(const std::string& text) {
    std::vector<std::vector<Key>> rules;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.find_first_not_of(' ') == std::string::npos || line[0] == '#') {
            continue;
        }
        rules.push_back(ParseLine(line));
    }
    return rules;
}

// Matches with fnmatch, so glob patterns work as they do in udev. A missing value (nullptr) never
// counts as equal, so "==" fails on it and "!=" succeeds.
bool Matches(const std::string& op, const char* actual, const std::string& pattern) {
    const bool equal = actual != nullptr && fnmatch(pattern.c_str(), actual, 0) == 0;
    return op == "==" ? equal : !equal;
}

// The pointer stays valid only while the string is unchanged; here it is used within the single
// Matches call.
const char* Text(const std::string& text) {
    return text.c_str();
}

// The tags udev gives the device for an "add" event: match keys on the
// device itself; all parent keys (SUBSYSTEMS, KERNELS, DRIVERS, ATTRS) on
// one and the same device of the chain from it upwards.
std::set<std::string> Tags(const std::vector<std::vector<Key>>& rules, udev_device* device) {
    // env holds the ENV values assigned by rules already matched, which later rules' ENV keys
    // test. skipTo is the label of a pending GOTO.
    std::map<std::string, std::string> env;
    std::set<std::string> tags;
    std::string skipTo;
    for (const auto& rule : rules) {
        // While a GOTO is pending, every rule is ignored until a line whose only key is LABEL with
        // that name. The LABEL line itself is not evaluated either. If the label never comes, the
        // rest of the file is skipped.
        if (!skipTo.empty()) {
            if (rule.size() == 1 && rule[0].name == "LABEL" && rule[0].value == skipTo) {
                skipTo.clear();
            }
            continue;
        }
        bool match = true;
        std::vector<const Key*> parentKeys;
        for (const Key& key : rule) {
            // Only == and != test the device; assignment keys take effect after the whole rule has
            // matched.
            if (key.op != "==" && key.op != "!=") {
                continue;
            }
            if (key.name == "ACTION") {
                // The event is always taken to be "add".
                match &= Matches(key.op, "add", key.value);
            } else if (key.name == "SUBSYSTEM") {
                match &= Matches(key.op, udev_device_get_subsystem(device), key.value);
            } else if (key.name == "KERNEL") {
                match &= Matches(key.op, udev_device_get_sysname(device), key.value);
            } else if (key.name == "ENV") {
                const auto it = env.find(key.attribute);
                match &= Matches(key.op, it == env.end() ? nullptr : Text(it->second), key.value);
            } else {
                // Every other match key is a parent key, checked below against a single device of
                // the chain.
                parentKeys.push_back(&key);
            }
        }
        // Starting from the device itself, each ancestor is tried in turn, and one of them must
        // satisfy every parent key at once. The ids sit on the USB device and bInterfaceNumber on
        // the interface, so no single device has all three.
        if (match && !parentKeys.empty()) {
            bool found = false;
            for (udev_device* d = device; d != nullptr && !found; d = udev_device_get_parent(d)) {
                bool all = true;
                for (const Key* key : parentKeys) {
                    const char* actual = nullptr;
                    if (key->name == "SUBSYSTEMS") {
                        actual = udev_device_get_subsystem(d);
                    } else if (key->name == "KERNELS") {
                        actual = udev_device_get_sysname(d);
                    } else if (key->name == "DRIVERS") {
                        actual = udev_device_get_driver(d);
                    } else if (key->name == "ATTRS") {
                        actual = udev_device_get_sysattr_value(d, key->attribute.c_str());
                    } else {
                        // An unknown key fails the test, and it is still compared as a missing
                        // value, so "==" on it cannot match.
                        ADD_FAILURE() << "the test does not know the key " << key->name;
                    }
                    all &= Matches(key->op, actual, key->value);
                }
                found = all;
            }
            // If no device of the chain satisfies all parent keys, the rule does not match.
            match = found;
        }
        if (!match) {
            continue;
        }
        // A matched rule's assignments take effect in key order: ENV= stores a value, TAG+= adds a
        // tag, and GOTO starts skipping from the next rule on.
        for (const Key& key : rule) {
            if (key.name == "ENV" && key.op == "=") {
                env[key.attribute] = key.value;
            } else if (key.name == "TAG" && key.op == "+=") {
                tags.insert(key.value);
            } else if (key.name == "GOTO") {
                skipTo = key.value;
            }
        }
    }
    return tags;
}

// Builds a fake sysfs with umockdev and applies the rules to each hidraw node in it.
class UdevRuleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* preload = std::getenv("LD_PRELOAD");
        // Without the umockdev preload the testbed cannot stand in for sysfs. Under CI this is a
        // failure, so the test cannot pass by being skipped.
        if (preload == nullptr || std::strstr(preload, "libumockdev-preload") == nullptr) {
            if (std::getenv("CI") != nullptr) {
                FAIL() << "CI runs this test under umockdev-wrapper; it was started without it";
            }
            GTEST_SKIP() << "run under umockdev-wrapper (ctest does)";
        }
        testbed_ = umockdev_testbed_new();
        // Two devices of vendor 1209, products 3170 and 0001, give hidraw0 and hidraw1 for the
        // first and hidraw2 and hidraw3 for the second.
        AddMouse("1-1", "3170", "0001");
        AddMouse("2-1", "0001", "0002");  // another product of the same vendor id
    }
    void TearDown() override {
        if (testbed_ != nullptr) {
            g_object_unref(testbed_);
        }
    }

    // A USB device with a HID interface 00 and 02, each with its hidraw node.
    void AddMouse(const char* port, const char* product, const char* hidNumber) {
        // The attribute list (idVendor, idProduct) ends at the first nullptr, and the property
        // list (DEVTYPE) at the second.
        gchar* usb = umockdev_testbed_add_device(testbed_, "usb", port, nullptr, "idVendor", "1209",
                                                 "idProduct", product, nullptr, "DEVTYPE",
                                                 "usb_device", nullptr);
        for (const char* number : {"00", "02"}) {
            // number[1] is the interface's second digit. Port "1-1" with "02" gives the interface
            // "1-1:1.2".
            const std::string name = std::string(port) + ":1." + number[1];
            gchar* intf =
                umockdev_testbed_add_device(testbed_, "usb", name.c_str(), usb, "bInterfaceNumber",
                                            number, nullptr, "DEVTYPE", "usb_interface", nullptr);
            // Appending the interface digit keeps the two HID names of one device apart. Product
            // "3170", hidNumber "0001" and "02" give "0003:1209:3170.00012".
            const std::string hidName =
                std::string("0003:1209:") + product + "." + hidNumber + number[1];
            gchar* hid = umockdev_testbed_add_device(testbed_, "hid", hidName.c_str(), intf,
                                                     nullptr, nullptr);
            // The node number is the count of nodes already added, so they are numbered in the
            // order the interfaces are created.
            const std::string node = "hidraw" + std::to_string(nodes_.size());
            gchar* raw = umockdev_testbed_add_device(testbed_, "hidraw", node.c_str(), hid, nullptr,
                                                     "DEVNAME", ("/dev/" + node).c_str(), nullptr);
            // The syspath is copied into the map before g_free releases umockdev's string.
            nodes_[node] = raw;
            g_free(raw);
            g_free(hid);
            g_free(intf);
        }
        g_free(usb);
    }

    // The nodes that the rules tag for the user at the seat.
    std::set<std::string> SeatNodes(const std::string& rulesText) {
        // Looks each node up by its syspath in a fresh udev context and keeps the nodes whose tags
        // include "uaccess".
        const auto rules = ParseRules(rulesText);
        udev* context = udev_new();
        std::set<std::string> tagged;
        for (const auto& [node, syspath] : nodes_) {
            udev_device* device = udev_device_new_from_syspath(context, syspath.c_str());
            EXPECT_NE(device, nullptr) << syspath;
            if (device != nullptr && Tags(rules, device).count("uaccess") != 0) {
                tagged.insert(node);
            }
            udev_device_unref(device);
        }
        udev_unref(context);
        return tagged;
    }

    UMockdevTestbed* testbed_ = nullptr;
    std::map<std::string, std::string> nodes_;  // hidrawN -> its syspath
};

TEST_F(UdevRuleTest, OnlyTheMouseConfigurationInterfaceIsOpenedToTheSeat) {
    // ZUL_UDEV_RULE names the rule file at build time; the assertion below turns a missing or
    // unreadable file into a failure instead of an empty rule set.
    std::ifstream file(ZUL_UDEV_RULE);
    std::stringstream installed;
    installed << file.rdbuf();
    ASSERT_FALSE(installed.str().empty());

    // hidraw0, hidraw1: the mouse's interfaces 00 and 02; hidraw2, hidraw3:
    // the other product's.
    const struct {
        const char* what;
        std::string rules;
        std::set<std::string> tagged;
    } cases[] = {
        {"the installed rule", installed.str(), {"hidraw1"}},
        // The ids and the interface number sit on different parents, so one
        // rule with all three matches nothing on a real tree.
        {"all in one rule",
         R"(SUBSYSTEM=="hidraw", ATTRS{idVendor}=="1209", ATTRS{idProduct}=="3170", )"
         R"(ATTRS{bInterfaceNumber}=="02", TAG+="uaccess")",
         {}},
        {"ids only",
         R"(SUBSYSTEM=="hidraw", ATTRS{idVendor}=="1209", ATTRS{idProduct}=="3170", )"
         R"(TAG+="uaccess")",
         {"hidraw0", "hidraw1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Compares the full set of tagged nodes, so tagging an extra node fails a case just as
        // much as missing one.
        EXPECT_EQ(SeatNodes(c.rules), c.tagged);
    }
}

}  // namespace
}  // namespace zul::test
