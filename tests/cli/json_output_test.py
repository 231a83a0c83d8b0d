#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
# Every --json output of zulctl, on the virtual mouse, against the schema kept
# in docs/zulctl-json.schema.json; errors under --json are JSON on standard
# error. Usage: json_output_test.py ZULCTL SCHEMA
import json
import os
import signal
import subprocess
import sys
import tempfile
import threading

try:
    import jsonschema
except ImportError:
    print("python3-jsonschema is not installed: skipped")
    sys.exit(77)

zulctl, schema_path = os.path.abspath(sys.argv[1]), sys.argv[2]
with open(schema_path, encoding="utf-8") as f:
    schema = json.load(f)
jsonschema.Draft202012Validator.check_schema(schema)
failures = []


def validator(definition):
    sub = dict(schema)
    sub["$ref"] = "#/$defs/" + definition
    return jsonschema.Draft202012Validator(sub)


def run(args, stdin=""):
    return subprocess.run([zulctl] + args, input=stdin, capture_output=True, text=True,
                          env=env, cwd=work)


def check(definition, args, code=0, stdin=""):
    """Runs zulctl --simulate=STATE --json ARGS; the output must fit the definition."""
    result = run(["--simulate=" + state, "--json"] + args, stdin)
    what = " ".join(args)
    if result.returncode != code:
        failures.append(f"{what}: exit {result.returncode}, not {code}\n{result.stderr}")
        return None
    try:
        data = json.loads(result.stdout)
    except ValueError as e:
        failures.append(f"{what}: standard output is not JSON ({e}):\n{result.stdout}")
        return None
    for error in validator(definition).iter_errors(data):
        failures.append(f"{what}: {error.message} at {list(error.absolute_path)}")
    if result.stderr:
        check_error_output(what, result.stderr, expect_error=False)
    return data


def check_error_output(what, stderr, expect_error=True):
    lines = stderr.strip().split("\n")
    if len(lines) != 1:
        failures.append(f"{what}: standard error is not one JSON object:\n{stderr}")
        return None
    try:
        data = json.loads(lines[0])
    except ValueError:
        failures.append(f"{what}: standard error is not JSON:\n{stderr}")
        return None
    for error in validator("error").iter_errors(data):
        failures.append(f"{what} (standard error): {error.message}")
    if expect_error and "error" not in data:
        failures.append(f"{what}: no error on standard error: {data}")
    return data


with tempfile.TemporaryDirectory() as work:
    env = dict(os.environ, HOME=work, XDG_DATA_HOME=work + "/data",
               XDG_CONFIG_HOME=work + "/config", ZUL_NO_DEVICE_WAIT="1")
    state = os.path.join(work, "mouse.json")

    # What the commands show.
    check("list", ["list"])
    listed = check("list", ["list"])
    if listed:
        mouse = [entry for entry in listed if entry["configuration"]][0]
        if mouse["vendor-id"] != int(mouse["vendor-hex"], 16) or mouse["product-id"] != 0x3170:
            failures.append(f"list: the ids and their hex texts disagree: {mouse}")
    info = check("info", ["info"])
    check("info", ["firmware", "check"])
    dump = check("dump", ["dump"])

    # What the commands write, each with its result.
    result = check("result", ["set", "--profile", "2", "cpi1=1200", "rate=500"])
    if result and (result["command"] != "set" or result["profile"] != 2 or
                   result["written"] != {"cpi1": 1200, "rate": 500} or result["exit-status"] != 0):
        failures.append(f"set: the result does not say what was written: {result}")
    check("result", ["name", "3", "Sniper"])
    name = check("name", ["name", "3"])
    if name and name != {"profile": 3, "name": "Sniper"}:
        failures.append(f"name 3: {name}")
    pro = os.path.join(work, "two.pro")
    result = check("result", ["profile", "export", "2", pro])
    if result and result.get("file") != pro:
        failures.append(f"profile export: the result does not name the file: {result}")
    check("result", ["profile", "import", "4", pro])
    shown = check("pro-show", ["pro", "show", pro])
    dump = check("dump", ["dump"])
    if shown and dump:
        settings = dump["profiles"][3]["settings"]
        if list(shown.keys()) != list(settings.keys()) or shown != settings:
            failures.append(f"pro show and dump differ:\n{shown}\n{settings}")
    backup = os.path.join(work, "backup.json")
    check("result", ["backup", backup])
    diff = check("diff", ["diff", backup])
    if diff and (not diff["same"] or diff["differences"]):
        failures.append(f"diff right after backup: {diff}")
    check("result", ["set", "--profile", "1", "cpi2=2000"])
    diff = check("diff", ["diff", backup], code=3)
    if diff and {"profile": 1, "what": "CPI 2", "file": 1600, "mouse": 2000} not in diff["differences"]:
        failures.append(f"diff does not give the changed CPI as data: {diff}")
    check("result", ["restore", backup])
    rma = os.path.join(work, "Fire.rma")
    result = check("result", ["macro", "write", rma, "Fire", "A@0", "A-up@100"])
    if result and result.get("event-count") != 2:
        failures.append(f"macro write: {result}")
    check("macro-show", ["macro", "show", rma])
    check("result", ["macro", "write", "Burst.rma", "Burst", "B@0", "B-up@50"])
    check("macro-list", ["macro", "list"])
    check("result", ["firmware", "image", "--out", os.path.join(work, "image.bin")])

    # The quick switch of the active profile.
    result = check("result", ["profile", "activate", "3"])
    if result and (result.get("active-profile") != 3 or result["exit-status"] != 0):
        failures.append(f"profile activate: {result}")
    info = check("info", ["info"])
    if info and info["active-profile"] != 3:
        failures.append(f"profile activate 3 left the mouse on profile {info['active-profile']}")

    # watch: an object per line; the mouse pulled out after its third command
    # and plugged back in; Ctrl+C ends it cleanly.
    watch_env = dict(env, ZUL_SIM_UNPLUG_AFTER="3", ZUL_SIM_REPLUG_AFTER_MS="2000")
    watch = subprocess.Popen([zulctl, "--simulate=" + state, "--json", "watch"], env=watch_env,
                             cwd=work, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                             text=True)
    # A safety net for a watch that says nothing, not a measure of time.
    guard = threading.Timer(120, watch.kill)
    guard.start()
    events = []
    for line in watch.stdout:
        try:
            data = json.loads(line)
        except ValueError:
            failures.append(f"watch: a line that is not JSON: {line!r}")
            break
        for error in validator("watch").iter_errors(data):
            failures.append(f"watch: {error.message}")
        events.append([data["event"], data.get("active-profile")])
        if len(events) == 4:
            break
    watch.send_signal(signal.SIGINT)
    out, err = watch.communicate()
    guard.cancel()
    expected = [["active-profile", 3], ["mouse-gone", None], ["mouse-back", None],
                ["active-profile", 3]]
    if events != expected:
        failures.append(f"watch said {events}, not {expected}")
    if watch.returncode != 0 or err:
        failures.append(f"watch did not end cleanly on Ctrl+C: exit {watch.returncode}\n{err}")

    # Errors: JSON on standard error, nothing on standard output.
    for args, code in [(["set", "cpi1=99999"], 2),
                       (["set", "--profile", "9", "cpi1=800"], 2),
                       (["frobnicate"], 2),
                       (["--device", "hid#nothing", "dump"], 1),
                       (["pro", "show", os.path.join(work, "missing.pro")], 1),
                       (["diff", os.path.join(work, "missing.json")], 1)]:
        result = run(["--simulate=" + state, "--json"] + args)
        what = " ".join(args)
        if result.returncode != code:
            failures.append(f"{what}: exit {result.returncode}, not {code}")
        if result.stdout.strip() and "exit-status" not in result.stdout:
            failures.append(f"{what}: data on standard output after an error:\n{result.stdout}")
        error = check_error_output(what, result.stderr)
        if error and error.get("code") != code:
            failures.append(f"{what}: the error's code {error.get('code')} is not the exit status")

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("every --json output fits the schema")
