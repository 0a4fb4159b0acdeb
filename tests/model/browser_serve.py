#!/usr/bin/env python3
"""Drives the `robotcfg serve` page in headless Chromium through Selenium, as a person would.

Usage: browser_serve.py ROBOTCFG SOURCE_DIR OUT_DIR. For each flow it serves a copy of an
example, makes one change in one tab, saves, and checks that the file holds the change and
that everything after the configuration block is byte for byte as before. It also checks
through the DOM that every control has a label, that focus stays on a changed control and
that the block panel needs no sideways scrolling; screenshots of each tab go to OUT_DIR.
Exits 77 (skipped) when Chromium, its driver or Selenium is missing.
"""
import os
import pathlib
import shutil
import signal
import subprocess
import sys
import tempfile
import time

try:
    from selenium import webdriver
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.support.ui import Select, WebDriverWait
except ImportError:
    # Debian's package installs for the system interpreter; a shadowing one may lack it.
    if os.path.exists("/usr/bin/python3") and not os.environ.get("ROBOTCFG_SYSTEM_PYTHON"):
        os.environ["ROBOTCFG_SYSTEM_PYTHON"] = "1"
        os.execv("/usr/bin/python3", ["/usr/bin/python3", *sys.argv])
    print("SKIPPED: Selenium is not installed (Debian: python3-selenium)")
    sys.exit(77)

browser = shutil.which("chromium") or shutil.which("chromium-browser")
driver_path = shutil.which("chromedriver")
if not browser or not driver_path:
    print("SKIPPED: no chromium browser and driver installed (Debian: chromium, chromium-driver)")
    sys.exit(77)

MARKER = b"//*!!Code automatically generated"

# Every control has a name a screen reader reads: a label element, aria-label(ledby) or its text.
UNLABELLED = """
return [...document.querySelectorAll('select, input, button, textarea')].filter((c) => {
  if (c.closest('[hidden]')) return false;
  if (c.getAttribute('aria-label') || c.getAttribute('aria-labelledby') || c.closest('label')) return false;
  if (c.id && document.querySelector('label[for="' + c.id + '"]')) return false;
  return !(c.tagName === 'BUTTON' && c.textContent.trim());
}).map((c) => c.outerHTML.slice(0, 120));
"""

# The focused control: its id, and whether it lies inside the window with a size.
FOCUS = """
const c = document.activeElement, r = c.getBoundingClientRect();
return [c.id, r.width > 0 && r.height > 0 && r.top >= 0 && r.bottom <= innerHeight && r.left >= 0 && r.right <= innerWidth];
"""


def tail(data):
    """What follows the configuration block (its last line or the marker): the program the page must not touch."""
    lines = data.splitlines(keepends=True)
    last = max((n for n, line in enumerate(lines) if line.startswith(b"#pragma config") or line.startswith(MARKER)), default=-1)
    return b"".join(lines[last + 1:])


class Served:
    """A copy of an example served by robotcfg on a port of its own."""

    def __init__(self, robotcfg, source, work, example, options):
        self.file = work / (example + ".c")
        shutil.copy(source / "examples" / example / "program.c", self.file)
        self.before = self.file.read_bytes()
        self.server = subprocess.Popen([robotcfg, "serve", *options, str(self.file)], stdout=subprocess.PIPE, text=True)
        self.url = self.server.stdout.readline().split(" at ", 1)[1].strip()

    def stop(self):
        self.server.send_signal(signal.SIGINT)
        self.server.wait(timeout=30)


def control(page, label):
    return page.find_element(By.CSS_SELECTOR, f'[aria-label="{label}"]')


def choose(page, label, value):
    Select(control(page, label)).select_by_value(value)


def name(page, label, text):
    # Select the old name and type over it; Enter commits the field as a person would.
    control(page, label).send_keys(Keys.CONTROL, "a")
    control(page, label).send_keys(text, Keys.ENTER)


# One flow per tab: example, options, tab, the change, a line the saved block then holds.
FLOWS = [
    ("nxt-hubs", ["--platform", "nxt", "--external-controllers"], "Motors",
     lambda p: control(p, "Motor motorA reversed").click(), "leftDrive,     tmotorNxt, PIDControl, reversed, encoder"),
    ("nxt-hubs", ["--platform", "nxt", "--external-controllers"], "Sensors",
     lambda p: choose(p, "Type of sensor S4", "sensorTouch"), "Sensor, S4,     ,               sensorTouch"),
    ("nxt-hubs", ["--platform", "nxt", "--external-controllers"], "Servos",
     lambda p: name(p, "Name of servo srvo_S1_C2_1", "gripper"), "srvo_S1_C2_1,    gripper,"),
    ("nxt-hubs", ["--platform", "nxt", "--external-controllers"], "Servos",
     lambda p: (control(p, "Name of a new position set").send_keys("wide"),
                control(p, "Positions of the new set").send_keys("250,5"), p.find_element(By.ID, "add-set").click()),
     "wide,                  250,   5, 128"),
    ("nxt-hubs", ["--platform", "nxt", "--external-controllers"], "Controllers/Hubs",
     lambda p: choose(p, "Controller 1 on S4", "HTServo"), "Hubs,  S4, HTServo"),
    ("vex-pic", ["--platform", "vexpic"], "Program and memory",
     lambda p: choose(p, "Program type", "StandaloneWithUSBCable"), "StandaloneWithUSBCable"),
    ("arduino-datalog", ["--platform", "arduino", "--board", "typeCktBoardProMini5V"], "Program and memory",
     lambda p: name(p, "New data log series", "2, Speed, speed, 10"), "DatalogSeries, 2, Speed, speed, 10"),
    ("vex-i2c", ["--platform", "vexi2c"], "Motors",
     lambda p: choose(p, "Type of motor port3", "tmotorVex393HighSpeed_MC29"), "tmotorVex393HighSpeed_MC29"),
    ("vex-i2c", ["--platform", "vexi2c"], "Sensors",
     lambda p: name(p, "Name of sensor in1", "heading"), "heading"),
    ("vex-i2c", ["--platform", "vexi2c"], "Drive train",
     lambda p: (choose(p, "Drive train type", "twoWheelSkidSteer"), choose(p, "Drive train motor 1", "port2"),
                choose(p, "Drive train motor 2", "port3")), "DriveTrain"),
    ("vex-i2c", ["--platform", "vexi2c"], "Serial ports",
     lambda p: choose(p, "Baud rate of UART1", "baudRate9600"), "baudRate9600"),
    ("arduino-shield", ["--platform", "arduino", "--board", "typeCktBoardUno"], "Board and plug-ins",
     lambda p: choose(p, "Plug-in board 2", "typeShieldSparkfunArdumoto"), "typeShieldSparkfunArdumoto"),
]


def run_flow(page, served, tab, change, expected, out):
    page.get(served.url)
    wait = WebDriverWait(page, 30)
    wait.until(lambda p: p.find_elements(By.CSS_SELECTOR, "#panels table"))
    page.find_element(By.CSS_SELECTOR, f'[role=tab][data-tab="{tab}"]').click()
    problems = []
    if page.execute_script("return location.search"):
        problems.append("the token stays in the address bar")
    unlabelled = page.execute_script(UNLABELLED)
    if unlabelled:
        problems.append("controls without a label: " + "; ".join(unlabelled))
    block = page.find_element(By.ID, "block")
    if page.execute_script("return arguments[0].scrollWidth > arguments[0].clientWidth", block):
        problems.append("the block panel scrolls sideways")
    change(page)
    wait.until(lambda p: expected in p.find_element(By.ID, "block").text)
    focused, visible = page.execute_script(FOCUS)
    if not (focused.startswith("c-") or focused == "add-set") or not visible:
        problems.append(f"after the change the focus is on '{focused}' (visible: {visible}), not on the control")
    shot = out / ("serve-" + served.file.stem + "-" + tab.lower().replace(" ", "-").replace("/", "-") + ".png")
    page.save_screenshot(str(shot))
    page.find_element(By.ID, "save").click()
    wait.until(lambda p: "Saved" in p.find_element(By.ID, "status").text)
    after = served.file.read_bytes()
    if expected.encode() not in after:
        problems.append("the saved file lacks " + expected)
    if tail(after) != tail(served.before):
        problems.append("the program after the block changed")
    return problems


def check_layout(page, served, out):
    """A fresh page: Save writes nothing, the picture leads to a device, narrow windows stack the panels."""
    problems = []
    page.get(served.url)
    wait = WebDriverWait(page, 30)
    wait.until(lambda p: p.find_elements(By.CSS_SELECTOR, "#panels table"))
    page.save_screenshot(str(out / "serve-loaded.png"))
    # On load the block is the file's, each line as it stands.
    shown = page.execute_script("return [...document.querySelectorAll('#block span')].map((s) => s.textContent.slice(2))")
    file_lines = [line for line in served.before.decode().splitlines() if line.startswith("#pragma config")]
    if [line.rstrip("\n") for line in shown] != file_lines:
        problems.append("on load the block panel does not show the file's lines")
    page.find_element(By.ID, "save").click()
    stamp = served.file.stat().st_mtime_ns
    time.sleep(0.5)
    if served.file.read_bytes() != served.before or served.file.stat().st_mtime_ns != stamp:
        problems.append("Save without changes wrote the file")
    page.find_element(By.CSS_SELECTOR, '#picture g.device[id="sensor-S2"]').click()
    if page.execute_script("return document.activeElement.closest('tr') && document.activeElement.closest('tr').dataset.port") != "S2":
        problems.append("clicking the bumper in the picture does not select its row")
    # A refused name is told at its field, in plain words, and the focus stays there.
    page.find_element(By.CSS_SELECTOR, '[role=tab][data-tab="Sensors"]').click()
    name(page, "Name of sensor S2", "armMotor")
    field = control(page, "Name of sensor S2")
    wait.until(lambda p: p.find_element(By.ID, "m-" + field.get_attribute("id")).text)
    told = page.find_element(By.ID, "m-" + field.get_attribute("id")).text
    if "already used" not in told or "sensor.S2" in told:
        problems.append("a taken name is told at the field as: " + told)
    if page.execute_script("return document.activeElement") != field:
        problems.append("the focus left the refused name field")
    page.set_window_size(780, 900)
    stacked = page.execute_script("return document.querySelector('aside').getBoundingClientRect().top >= "
                                  "document.querySelector('#dialogs').getBoundingClientRect().bottom")
    page.set_window_size(1280, 900)
    if not stacked:
        problems.append("below 800 px the block does not move under the tabs")
    return problems


def main():
    robotcfg, source, out = sys.argv[1], pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3]).resolve()
    out.mkdir(parents=True, exist_ok=True)
    work = pathlib.Path(tempfile.mkdtemp())
    options = webdriver.ChromeOptions()
    options.binary_location = browser
    for flag in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage", "--window-size=1280,900"):
        options.add_argument(flag)
    page = webdriver.Chrome(service=Service(driver_path), options=options)
    failures = 0
    try:
        served = Served(robotcfg, source, work, "nxt-hubs", ["--platform", "nxt", "--external-controllers"])
        try:
            for problem in check_layout(page, served, out):
                print("page: " + problem)
                failures += 1
        finally:
            served.stop()
        for example, flags, tab, change, expected in FLOWS:
            served = Served(robotcfg, source, work, example, flags)
            try:
                problems = run_flow(page, served, tab, change, expected, out)
            except Exception as error:  # a flow that times out is reported with the others
                problems = [f"{type(error).__name__}: {error}".strip()]
            finally:
                served.stop()
            for problem in problems:
                print(f"{example} {tab}: {problem}")
            failures += len(problems)
            if not problems:
                print(f"{example} {tab}: ok")
    finally:
        page.quit()
        shutil.rmtree(work, ignore_errors=True)
    print(f"{failures} problem(s) in {len(FLOWS)} flows and the page checks")
    return 1 if failures else 0


sys.exit(main())
